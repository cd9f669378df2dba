/*
 * Ties a clip to a device channel held from construction to destruction, with the volume reaching
 * the channel through the mixer; without a mixer the volume has no effect.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"

namespace vm {

AudioSource::AudioSource(AudioDevice& device, std::shared_ptr<AudioClip> clip,
                         std::shared_ptr<AudioMixer> mixer, int group, float volume, bool loop)
    : device_(device),
      clip_(std::move(clip)),
      mixer_(std::move(mixer)),
      group_(group),
      loop_(loop),
      channel_(device.AllocateChannel()) {
    if (mixer_) mixer_->Attach(channel_, group_, volume);
}

AudioSource::~AudioSource() {
    // Detached first, so the mixer holds no entry for a channel that the device may hand to
    // another source.
    if (mixer_) mixer_->Detach(channel_);
    device_.ReleaseChannel(channel_);
}

void AudioSource::Play() {
    ++playCount_;
    if (clip_) device_.Play(channel_, *clip_, loop_);
}

void AudioSource::Stop() {
    device_.Stop(channel_);
}

bool AudioSource::isPlaying() const {
    return device_.IsPlaying(channel_);
}

void AudioSource::SetVolume(float volume) {
    if (mixer_) mixer_->SetSourceVolume(channel_, volume);
}

}  // namespace vm
