#pragma once
// SoundBank: every sound of the game, described in a content file and synthesised when it is
// loaded. Each entry names its mixer group and how its source plays (volume, loop, whether it
// starts by itself). The file's form:
//
//   {"sampleRate": 22050, "groups": ["Sound", "Music"],
//    "sounds": [
//      {"name": "Coin", "group": "Sound", "volume": 1, "gain": 1,
//       "layers": [{"wave": "Square", "duration": 0.08, "frequency": 988, ...}, ...]},
//      {"name": "BgMusic", "group": "Music", "loop": true, "playOnAwake": true,
//       "music": {"bpm": 96, "beatsPerBar": 4, "chords": [[57, 60, 64], ...],
//                 "voices": [{"play": "Arpeggio", "stepsPerBar": 8, "sound": {...}}, ...]}}]}
//
// A sound has exactly one of "layers" and "music". Layer and voice fields are those of
// SynthLayer / MusicVoice (platform/audio/SoundSynth.h), all optional. Names must be unique
// and, when the caller lists the names it knows, one of them.

#include "platform/audio/AudioClip.h"
#include "platform/content/ContentRoot.h"
#include "platform/content/Result.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

struct SoundEntry {
    std::string name;
    std::string group;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    std::shared_ptr<AudioClip> clip;
};

class SoundBank {
  public:
    // Loads and synthesises every sound of `path`. `knownNames` empty: any name is accepted.
    [[nodiscard]] static Result<SoundBank> Load(std::string_view path,
                                                const std::vector<std::string>& knownNames = {},
                                                const ContentRoot& root = ContentRoot::Global());
    // The same, rendered once per process and path, then shared (clips are immutable).
    [[nodiscard]] static Result<std::shared_ptr<const SoundBank>> LoadShared(
        std::string_view path, const std::vector<std::string>& knownNames = {});

    // Null when the bank has no sound of that name.
    const SoundEntry* Find(std::string_view name) const;

    int sampleRate = 22050;
    std::vector<std::string> groups;
    std::vector<SoundEntry> sounds;
    // Time spent synthesising, for the boot report.
    double renderMilliseconds = 0.0;
};

}  // namespace vm
