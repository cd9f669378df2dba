#pragma once
// AudioDevice: the one sound output of the game, over SDL2_mixer.
//
// Opening: the chosen SDL audio driver first (the system's default when none is named); when
// that fails (no sound device: servers, CI, containers) SDL's "dummy" driver, which mixes in
// real time and plays nothing; when even that fails, a null backend that only keeps the books.
// Every backend answers every call, so headless runs and tests always work.
//
// Channels: each playable source owns one mixer channel for its whole life (AllocateChannel /
// ReleaseChannel). Playing on a channel stops what it was playing and starts again from the
// first sample. Channel volumes and groups survive a Reopen.
//
// Process-wide, main thread only. Global() opens on first use with the options given to
// SetGlobalOptions beforehand, else the defaults.

#include <cstdint>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace vm {

class AudioClip;

enum class AudioBackend { Device, Dummy, Null };

struct AudioDeviceOptions {
    // SDL driver to try first ("pulseaudio", "alsa", ...); empty: SDL's own choice, which
    // honours the SDL_AUDIODRIVER environment variable.
    std::string driver;
    // Fall back to the dummy driver when the first choice fails.
    bool fallbackToDummy = true;
    // Every sound of the game is synthesised mono at 22050 Hz. Mixing in that format keeps each
    // prepared sound at its own size (a stereo 44.1 kHz copy is four times larger, 6.8 MB
    // for the music) and loses nothing; SDL converts for the hardware.
    int frequency = 22050;
    int outputChannels = 1;
    int bufferFrames = 512;  // about 23 ms at 22050 Hz
    // Open no output at all: the null backend from the start (headless runs, which must neither
    // hold a sound device nor wait for SDL's audio thread at exit).
    bool silent = false;
};

class AudioDevice {
  public:
    static AudioDevice& Global();
    // The options Global() opens with; only before its first use (later calls use Reopen).
    static void SetGlobalOptions(const AudioDeviceOptions& options);

    // Closes the output (stopping every channel) and opens it again with `options`.
    AudioBackend Reopen(const AudioDeviceOptions& options);
    AudioBackend backend() const { return backend_; }
    // Output format actually obtained (the null backend reports the requested one).
    int frequency() const { return frequency_; }
    // Counts opens, so clips know when to convert their samples again.
    std::uint64_t generation() const { return generation_; }

    // A channel of its own for one source; ReleaseChannel gives it back (stopping it).
    int AllocateChannel();
    void ReleaseChannel(int channel);

    // Starts `clip` on `channel` from its first sample, stopping what played there.
    void Play(int channel, AudioClip& clip, bool loop);
    void Stop(int channel);
    // Whether the channel is sounding. The null backend cannot tell when a clip ends: there a
    // channel reads playing from Play until Stop.
    bool IsPlaying(int channel) const;
    // Channels sounding now.
    int PlayingCount() const;

    // Linear gain 0..1 (clamped) applied to the channel; 1 at allocation.
    void SetChannelGain(int channel, float gain);
    float ChannelGain(int channel) const;
    // The mixer group tag of a channel (music and sounds are separate groups); 0 at allocation.
    void SetChannelGroup(int channel, int group);
    int ChannelGroup(int channel) const;

  private:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    void Close();
    bool TryOpen(const std::string& driver, const AudioDeviceOptions& options);
    void ApplyChannels();
    bool Valid(int channel) const;

    struct Channel {
        bool allocated = false;
        bool nullPlaying = false;
        float gain = 1.0f;
        int group = 0;
    };
    AudioBackend backend_ = AudioBackend::Null;
    bool opened_ = false;
    int frequency_ = 22050;
    std::uint64_t generation_ = 0;
    std::vector<Channel> channels_;
};

}  // namespace vm
