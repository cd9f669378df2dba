#pragma once
// AudioManager: plays the game's sounds and owns the sound and music switches.
//
// One in the main scene; the first one created is the Instance (later ones are ignored).
// Awake builds one source per sound kind from the sound bank (content/audio/sounds.json by
// default), each routed to its mixer group. Start reads the switches "Sound" and "Music"
// (int, 1 on, anything else off, default 1), writes them back, saves the store, sets the
// mixer and then starts the sources that play by themselves (the looping music). No event is
// raised at start.
//
// Muting happens in the mixer only: Play never looks at the switches. The mixer parameters
// are "Sound" and "Music" in dB: 0 when on, -80 when off.

#include "core/SingleInstance.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/SerializedDictionary.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "services/AudioType.h"

#include <memory>
#include <string>

namespace vm {

using AudioDic = SerializedDictionary<AudioType, std::shared_ptr<AudioSource>>;

class AudioManager : public Component, public KeepFirstInstance<AudioManager> {
  public:
    static constexpr const char* kSoundKey = "Sound";
    static constexpr const char* kMusicKey = "Music";
    static constexpr float kOnDb = 0.0f;
    static constexpr float kOffDb = -80.0f;

    void Awake() override;
    void Start() override;

    // Starts the kind's source from the beginning (restarting it if it still plays). A kind
    // without a source logs an error and plays nothing.
    void Play(AudioType audioType);
    // Flip the switch (only 1 counts as on), store it, save, set the mixer, raise the event.
    void ToggleSound();
    void ToggleMusic();
    // Both mixer parameters to -80 dB; the switches and the store are untouched.
    void OffAllSound();
    // Each mixer parameter back to 0 dB if its switch is on; a switch that is off leaves its
    // parameter as it is.
    void OnAllSound();

    // The content file of the sounds (a component parameter, "sounds").
    static constexpr const char* kDefaultSounds = "audio/sounds.json";
    std::string sounds = kDefaultSounds;
    // The errors of a sound bank, checked at boot; a good one is kept for the managers to come.
    [[nodiscard]] static std::vector<std::string> CheckSounds(std::string_view path);

    AudioDic audioDic;
    std::shared_ptr<AudioMixer> audioMixer;
    int onSound = 1;
    int onMusic = 1;

    static inline Event<> OnChangeSound;
    static inline Event<> OnChangeMusic;

  private:
    void BuildSources();
    void ApplySwitch(const char* parameter, int value);
    void Toggle(int& value, const char* key, const Event<>& changed);
};

}  // namespace vm
