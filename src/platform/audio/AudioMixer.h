#pragma once
// AudioMixer: named groups of sources, each with one exposed attenuation parameter of the same
// name in decibels ("Sound", "Music"). 0 dB plays at the sources' own volume; -80 dB and below
// is silence; at most +20 dB (the output clamps at full scale). Groups are numbered in the
// order given (the device's group tag), so sounds and music never share a group.
//
// Sources register themselves while they live; the mixer only keeps their channels.

#include <string>
#include <string_view>
#include <vector>

namespace vm {

class AudioDevice;

class AudioMixer {
  public:
    static constexpr float kSilentDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;

    AudioMixer(AudioDevice& device, std::vector<std::string> groups);

    // Sets the exposed parameter `name` (clamped to -80..+20 dB) and applies it to every
    // source of its group. False, and nothing changed, for a name the mixer does not expose.
    bool SetFloat(std::string_view name, float decibels);
    // False for an unknown name (value untouched).
    bool GetFloat(std::string_view name, float& decibels) const;

    // The group's index, or -1 for an unknown name.
    int FindGroup(std::string_view name) const;
    const std::vector<std::string>& groups() const { return names_; }
    // The linear factor a group applies: 0 at -80 dB, 1 at 0 dB.
    float GroupGain(int group) const;
    static float DecibelsToGain(float decibels);

    // Used by AudioSource: a channel joins a group at `volume` (0..1), leaves it when released,
    // and changes its own volume.
    void Attach(int channel, int group, float volume);
    void Detach(int channel);
    void SetSourceVolume(int channel, float volume);

  private:
    struct Member {
        int channel;
        int group;
        float volume;
    };
    void Apply(const Member& m) const;

    AudioDevice& device_;
    std::vector<std::string> names_;
    std::vector<float> decibels_;
    std::vector<Member> members_;
};

}  // namespace vm
