#pragma once
// AudioSource: one playable sound with its own mixer channel, routed to one mixer group.
// Play starts the clip from the beginning; asking again while it plays restarts it. Different
// sources overlap freely. A looping source plays until Stop.
//
// The source keeps the clip and the mixer alive (shared); destroying it stops it and frees
// its channel.

#include <memory>

namespace vm {

class AudioClip;
class AudioDevice;
class AudioMixer;

class AudioSource {
  public:
    // `group` is an index of `mixer` (AudioMixer::FindGroup); `volume` 0..1.
    AudioSource(AudioDevice& device, std::shared_ptr<AudioClip> clip,
                std::shared_ptr<AudioMixer> mixer, int group, float volume = 1.0f,
                bool loop = false);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    void Play();
    void Stop();
    bool isPlaying() const;

    // Plays started since creation (restarts included).
    int playCount() const { return playCount_; }
    int channel() const { return channel_; }
    int group() const { return group_; }
    bool loop() const { return loop_; }
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetVolume(float volume);

    // Set by the content: the source starts by itself once its owner is set up (music).
    bool playOnAwake = false;

  private:
    AudioDevice& device_;
    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<AudioMixer> mixer_;
    int group_;
    bool loop_;
    int channel_;
    int playCount_ = 0;
};

}  // namespace vm
