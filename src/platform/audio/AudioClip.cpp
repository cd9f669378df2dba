/*
 * Holds mono 16-bit samples and turns them into a WAV image, which serves both for writing to disk
 * and for building the mixer chunk. The chunk is cached per opening of the device: Chunk compares
 * generation numbers and rebuilds only when the output was reopened.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioDevice.h"
#include "platform/engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fstream>

namespace vm {
namespace {

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<std::int16_t> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), samples_(std::move(samples)) {}

AudioClip::~AudioClip() {
    FreeChunk();
}

std::vector<std::uint8_t> AudioClip::EncodeWav() const {
    const auto dataBytes = std::uint32_t(samples_.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own 8 leading bytes, so it is 36 plus the data: 22050 samples
    // give 44100 data bytes, 44136 here and 44144 in all.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, std::uint32_t(sampleRate_));
    PutU32(out, std::uint32_t(sampleRate_) * 2);
    PutU16(out, 2);   // block align
    PutU16(out, 16);  // bits
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (std::int16_t s : samples_) PutU16(out, std::uint16_t(s));
    return out;
}

bool AudioClip::WriteWav(const std::filesystem::path& path) const {
    const auto bytes = EncodeWav();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!file) {
        Log::Error("could not write the sound '{}' to {}", name_, path.string());
        return false;
    }
    return true;
}

Mix_Chunk* AudioClip::Chunk(const AudioDevice& device) {
    if (device.backend() == AudioBackend::Null) return nullptr;
    if (chunkGeneration_ == device.generation()) return chunk_;
    FreeChunk();
    // Recorded before the conversion, so a failure is remembered too: later calls return null
    // without trying or logging again until the next reopen.
    chunkGeneration_ = device.generation();
    // Going through a WAV image lets the mixer convert to whatever format the output has.
    const auto wav = EncodeWav();
    // The stream reads wav in place, so wav must live until the load returns; the 1 passed below
    // makes the loader close the stream.
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), int(wav.size()));
    chunk_ = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk_) Log::Error("could not prepare the sound '{}': {}", name_, Mix_GetError());
    return chunk_;
}

void AudioClip::FreeChunk() {
    if (chunk_) Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
}

}  // namespace vm
