#pragma once
// AudioClip: one sound as mono 16-bit PCM, and the mixer chunk made from it for the open
// output. The chunk is converted from the samples on first play and again after the output
// is reopened (its format may differ); the samples never change.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace vm {

class AudioDevice;

class AudioClip {
  public:
    AudioClip(std::string name, int sampleRate, std::vector<std::int16_t> samples);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    const std::vector<std::int16_t>& samples() const { return samples_; }
    double lengthSeconds() const {
        return sampleRate_ > 0 ? double(samples_.size()) / sampleRate_ : 0.0;
    }

    // The samples as a RIFF/WAVE file (mono, 16-bit little-endian).
    std::vector<std::uint8_t> EncodeWav() const;
    [[nodiscard]] bool WriteWav(const std::filesystem::path& path) const;

    // The mixer chunk for the device's current output; null on the null backend or when the
    // conversion failed (logged once per open).
    Mix_Chunk* Chunk(const AudioDevice& device);

  private:
    void FreeChunk();

    std::string name_;
    int sampleRate_;
    std::vector<std::int16_t> samples_;
    Mix_Chunk* chunk_ = nullptr;
    std::uint64_t chunkGeneration_ = 0;
};

}  // namespace vm
