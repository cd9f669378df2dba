/*
 * Turns the sound bank into one playable source per sound kind and keeps two stored switches in
 * step with the mixer. Awake builds the mixer and the sources, and Start then applies the
 * switches, so the mixer must exist by then. Play only looks up a source; loudness is decided by
 * the mixer group it was routed to.
 */
#include "services/AudioManager.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundBank.h"
#include "platform/engine/Log.h"
#include "platform/store/Store.h"

#include <algorithm>

namespace vm {
namespace {

// These names are passed to the bank loader, and BuildSources looks entries up by the same names,
// so enum and content must agree.
std::vector<std::string> AudioTypeNames() {
    std::vector<std::string> names;
    for (auto name : EnumNames<AudioType>::names) names.emplace_back(name);
    return names;
}

}  // namespace

std::vector<std::string> AudioManager::CheckSounds(std::string_view path) {
    auto bank = SoundBank::LoadShared(path, AudioTypeNames());
    return bank ? std::vector<std::string>{} : bank.errors();
}

void AudioManager::Awake() {
    RegisterInstance(this);
    BuildSources();
}

void AudioManager::BuildSources() {
    AudioDevice& device = AudioDevice::Global();
    auto bank = SoundBank::LoadShared(sounds, AudioTypeNames());
    std::vector<std::string> groups;
    if (bank)
        groups = bank.value()->groups;
    else
        Log::Error("the game's sounds did not load:\n{}", bank.ErrorText());
    // The two switches need their parameters whatever the content says.
    for (const char* required : {kSoundKey, kMusicKey})
        if (std::find(groups.begin(), groups.end(), required) == groups.end())
            groups.emplace_back(required);
    // Made even when the bank failed to load: the switches write to the mixer without a null
    // check.
    audioMixer = std::make_shared<AudioMixer>(device, groups);
    if (!bank) return;

    for (AudioType type : EnumNames<AudioType>::values) {
        const SoundEntry* entry = bank.value()->Find(EnumName(type));
        // A kind with no entry simply gets no source; the error is logged when Play asks for it.
        if (!entry) continue;
        auto source = std::make_shared<AudioSource>(device, entry->clip, audioMixer,
                                                    audioMixer->FindGroup(entry->group),
                                                    entry->volume, entry->loop);
        source->playOnAwake = entry->playOnAwake;
        audioDic.insert_or_assign(type, std::move(source));
    }
}

void AudioManager::Start() {
    IKeyValueStore& store = Store::Get();
    onSound = store.GetInt(kSoundKey, 1);
    store.SetInt(kSoundKey, onSound);
    onMusic = store.GetInt(kMusicKey, 1);
    store.SetInt(kMusicKey, onMusic);
    (void)store.Save();  // a failed save is logged by the store and retried at the next one
    // The switches go to the mixer before any source starts, so music that is switched off is
    // never heard at launch.
    ApplySwitch(kSoundKey, onSound);
    ApplySwitch(kMusicKey, onMusic);
    for (auto& [type, source] : audioDic)
        if (source && source->playOnAwake) source->Play();
}

void AudioManager::Play(AudioType audioType) {
    const auto* source = audioDic.Find(audioType);
    if (!source || !*source) {
        Log::Error("AudioManager: no sound source for {}", EnumName(audioType));
        return;
    }
    (*source)->Play();
}

void AudioManager::ApplySwitch(const char* parameter, int value) {
    audioMixer->SetFloat(parameter, value == 1 ? kOnDb : kOffDb);
}

void AudioManager::Toggle(int& value, const char* key, const Event<>& changed) {
    // Whatever is not 1 counts as off and so turns on: 1 becomes 0, while 0 or 5 becomes 1.
    value = value != 1 ? 1 : 0;
    Store::Get().SetInt(key, value);
    (void)Store::Get().Save();
    ApplySwitch(key, value);
    // Raised last, so listeners find the new value already stored and applied.
    changed.Raise();
}

void AudioManager::ToggleSound() {
    Toggle(onSound, kSoundKey, OnChangeSound);
}

void AudioManager::ToggleMusic() {
    Toggle(onMusic, kMusicKey, OnChangeMusic);
}

void AudioManager::OffAllSound() {
    audioMixer->SetFloat(kSoundKey, kOffDb);
    audioMixer->SetFloat(kMusicKey, kOffDb);
}

void AudioManager::OnAllSound() {
    if (onSound == 1) audioMixer->SetFloat(kSoundKey, kOnDb);
    if (onMusic == 1) audioMixer->SetFloat(kMusicKey, kOnDb);
}

}  // namespace vm
