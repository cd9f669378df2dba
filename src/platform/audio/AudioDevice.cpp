/*
 * Keeps a table of channels beside SDL2_mixer's own and mirrors changes into the mixer while an
 * output is open. Reopen closes the old output, tries the drivers in turn and then replays the
 * stored gains and groups onto the new one. opened_ decides whether calls reach the mixer or only
 * touch the table. A channel that is out of range or not allocated makes a call do nothing or
 * return a neutral value.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/AudioClip.h"
#include "platform/engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace vm {

namespace {

AudioDeviceOptions& GlobalOptions() {
    static AudioDeviceOptions options;
    return options;
}
bool gGlobalOpened = false;

}  // namespace

AudioDevice& AudioDevice::Global() {
    static AudioDevice device;
    return device;
}

void AudioDevice::SetGlobalOptions(const AudioDeviceOptions& options) {
    if (gGlobalOpened) {
        Log::Warning("AudioDevice::SetGlobalOptions after the output was opened: ignored");
        return;
    }
    GlobalOptions() = options;
}

AudioDevice::AudioDevice() {
    gGlobalOpened = true;
    Reopen(GlobalOptions());
}

AudioDevice::~AudioDevice() {
    Close();
}

AudioBackend AudioDevice::Reopen(const AudioDeviceOptions& options) {
    Close();
    // Raised even when the opening then fails, so chunks made for the closed output never match.
    // The first opening gives 1, while clips start at 0 and so convert on first use.
    ++generation_;
    frequency_ = options.frequency;
    if (options.silent) {
        backend_ = AudioBackend::Null;
    } else if (TryOpen(options.driver, options)) {
        // The first choice may itself end up on the dummy driver, for example through
        // SDL_AUDIODRIVER, so the driver in use is asked for rather than assumed.
        const char* current = SDL_GetCurrentAudioDriver();
        const bool dummy = current && std::string_view(current) == "dummy";
        backend_ = dummy ? AudioBackend::Dummy : AudioBackend::Device;
    } else if (options.fallbackToDummy && options.driver != "dummy" && TryOpen("dummy", options)) {
        backend_ = AudioBackend::Dummy;
        Log::Warning("no sound device: audio runs on the silent dummy output");
    } else {
        backend_ = AudioBackend::Null;
        Log::Warning("no audio output at all: sounds are only counted");
    }
    if (backend_ != AudioBackend::Null) {
        Uint16 format = 0;
        int outChannels = 0;
        Mix_QuerySpec(&frequency_, &format, &outChannels);
        // Our channels are the only ones: the mixer must never pick one by itself.
        Mix_ReserveChannels(0);
    }
    ApplyChannels();
    return backend_;
}

bool AudioDevice::TryOpen(const std::string& driver, const AudioDeviceOptions& options) {
    // An override hint wins over the SDL_AUDIODRIVER variable; no hint leaves SDL's own order.
    if (driver.empty())
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    else
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Debug("audio driver '{}' unavailable: {}", driver, SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(options.frequency, AUDIO_S16SYS, options.outputChannels,
                      options.bufferFrames) != 0) {
        Log::Debug("audio driver '{}' could not open: {}", driver, Mix_GetError());
        // Undoes the init above so that the fallback can start the audio subsystem afresh with
        // another driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    opened_ = true;
    return true;
}

void AudioDevice::Close() {
    // Done before the early return, because the null backend never sets opened_ and its playing
    // marks would otherwise outlive the reopen.
    for (auto& c : channels_) c.nullPlaying = false;
    if (!opened_) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    opened_ = false;
}

void AudioDevice::ApplyChannels() {
    if (!opened_) return;
    // A newly opened mixer knows nothing of the table, so count, gains and groups are set again.
    // Released slots fail Valid and are skipped; AllocateChannel resets them when they are reused.
    Mix_AllocateChannels(int(channels_.size()));
    for (int i = 0; i < int(channels_.size()); ++i) {
        SetChannelGain(i, channels_[i].gain);
        SetChannelGroup(i, channels_[i].group);
    }
}

bool AudioDevice::Valid(int channel) const {
    return channel >= 0 && channel < int(channels_.size()) && channels_[channel].allocated;
}

int AudioDevice::AllocateChannel() {
    // Takes the lowest free slot before growing: with 0, 1 and 2 in use and 1 released, the next
    // call returns 1 and the table stays at three. Indices of live channels never move.
    auto it = std::find_if(channels_.begin(), channels_.end(),
                           [](const Channel& c) { return !c.allocated; });
    if (it == channels_.end()) {
        channels_.emplace_back();
        it = channels_.end() - 1;
        if (opened_) Mix_AllocateChannels(int(channels_.size()));
    }
    *it = Channel{};
    // Must precede the two setters, which ignore a channel that is not allocated.
    it->allocated = true;
    const int channel = int(it - channels_.begin());
    SetChannelGain(channel, 1.0f);
    SetChannelGroup(channel, 0);
    return channel;
}

void AudioDevice::ReleaseChannel(int channel) {
    if (!Valid(channel)) return;
    Stop(channel);
    channels_[channel].allocated = false;
}

void AudioDevice::Play(int channel, AudioClip& clip, bool loop) {
    if (!Valid(channel)) return;
    if (!opened_) {
        channels_[channel].nullPlaying = true;
        return;
    }
    Mix_Chunk* chunk = clip.Chunk(*this);
    if (!chunk) return;
    // Playing on a busy channel halts it first: the same source restarts from the beginning.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0)
        Log::Error("could not play the sound '{}': {}", clip.name(), Mix_GetError());
}

void AudioDevice::Stop(int channel) {
    if (!Valid(channel)) return;
    channels_[channel].nullPlaying = false;
    if (opened_) Mix_HaltChannel(channel);
}

bool AudioDevice::IsPlaying(int channel) const {
    if (!Valid(channel)) return false;
    return opened_ ? Mix_Playing(channel) != 0 : channels_[channel].nullPlaying;
}

int AudioDevice::PlayingCount() const {
    int count = 0;
    for (int i = 0; i < int(channels_.size()); ++i) count += IsPlaying(i) ? 1 : 0;
    return count;
}

void AudioDevice::SetChannelGain(int channel, float gain) {
    if (!Valid(channel)) return;
    gain = std::clamp(gain, 0.0f, 1.0f);
    channels_[channel].gain = gain;
    // A gain of 0.5 becomes 64 on the mixer's scale of 0 to 128. The table keeps the clamped
    // float, so a reopen starts from it and not from the rounded step.
    if (opened_) Mix_Volume(channel, int(std::lround(gain * MIX_MAX_VOLUME)));
}

float AudioDevice::ChannelGain(int channel) const {
    return Valid(channel) ? channels_[channel].gain : 0.0f;
}

void AudioDevice::SetChannelGroup(int channel, int group) {
    if (!Valid(channel)) return;
    channels_[channel].group = group;
    if (opened_) Mix_GroupChannel(channel, group);
}

int AudioDevice::ChannelGroup(int channel) const {
    return Valid(channel) ? channels_[channel].group : -1;
}

}  // namespace vm
