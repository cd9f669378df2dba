/*
 * Turns group levels in decibels and per-source volumes into one linear gain per device channel. A
 * change to either ends in Apply, which multiplies the two and hands the product to the device.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

namespace vm {

AudioMixer::AudioMixer(AudioDevice& device, std::vector<std::string> groups)
    : device_(device), names_(std::move(groups)), decibels_(names_.size(), 0.0f) {}

int AudioMixer::FindGroup(std::string_view name) const {
    auto it = std::find(names_.begin(), names_.end(), name);
    return it == names_.end() ? -1 : int(it - names_.begin());
}

float AudioMixer::DecibelsToGain(float decibels) {
    // The floor is cut to exact silence, where the formula would give 0.0001. Above it, -20 dB
    // gives 0.1 and +20 dB gives 10.
    if (decibels <= kSilentDb) return 0.0f;
    return std::pow(10.0f, std::min(decibels, kMaxDb) / 20.0f);
}

float AudioMixer::GroupGain(int group) const {
    if (group < 0 || group >= int(decibels_.size())) return 0.0f;
    return DecibelsToGain(decibels_[group]);
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    const int group = FindGroup(name);
    if (group < 0) return false;
    decibels_[group] = std::clamp(decibels, kSilentDb, kMaxDb);
    for (const auto& m : members_)
        if (m.group == group) Apply(m);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
    const int group = FindGroup(name);
    if (group < 0) return false;
    decibels = decibels_[group];
    return true;
}

void AudioMixer::Attach(int channel, int group, float volume) {
    // Drops any earlier entry, so a channel has at most one member and one group deciding its
    // gain.
    Detach(channel);
    members_.push_back({channel, group, volume});
    device_.SetChannelGroup(channel, group);
    Apply(members_.back());
}

void AudioMixer::Detach(int channel) {
    std::erase_if(members_, [channel](const Member& m) { return m.channel == channel; });
}

void AudioMixer::SetSourceVolume(int channel, float volume) {
    for (auto& m : members_)
        if (m.channel == channel) {
            m.volume = volume;
            Apply(m);
        }
}

void AudioMixer::Apply(const Member& m) const {
    // The product may pass 1 and the device clamps it: volume 0.5 at +20 dB is 5, played as 1.
    device_.SetChannelGain(m.channel, m.volume * GroupGain(m.group));
}

}  // namespace vm
