#pragma once
// SoundSynth: the game's own little sound generator. Every sound effect is a few layers, each
// an oscillator with a pitch sweep, an ADSR envelope and simple filters, mixed together; the
// background music is a short chord progression played by a few voices and rendered once.
// Output is mono float samples in -1..1 (clipped) at the given rate; deterministic (noise has
// its own seed, the game's random source is never touched).

#include <cstdint>
#include <vector>

#include "platform/content/EnumNames.h"

namespace vm {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };
VM_ENUM_NAMES(Waveform, Sine, Square, Saw, Triangle, Noise);

// One oscillator note. Times in seconds, frequencies in Hz, levels 0..1.
struct SynthLayer {
    Waveform wave = Waveform::Sine;
    float start = 0.0f;     // offset inside the sound
    float duration = 0.1f;  // attack to the end of the release
    float frequency = 440.0f;
    float frequencyEnd = 0.0f;  // pitch reached at the end (exponential sweep); <= 0: no sweep
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;   // level held after the decay
    float release = 0.05f;  // fade at the end of `duration`
    float gain = 0.5f;
    float duty = 0.5f;          // share of the period a square wave is high
    float lowpass = 0.0f;       // one-pole low-pass cut-off; <= 0: off
    float lowpassEnd = 0.0f;    // cut-off reached at the end; <= 0: no sweep
    float highpass = 0.0f;      // one-pole high-pass cut-off; <= 0: off
    float vibratoRate = 0.0f;   // Hz
    float vibratoDepth = 0.0f;  // share of the frequency
    std::uint32_t seed = 1;     // noise
};

struct SoundPatch {
    std::vector<SynthLayer> layers;
    float gain = 1.0f;
};

// What a music voice plays at each of its steps.
enum class VoicePattern {
    Chord,     // every note of the bar's chord
    Root,      // the chord's first note
    Arpeggio,  // the chord's notes up and down, one per step
    Pulse,     // its own sound at its own pitch (percussion)
};
VM_ENUM_NAMES(VoicePattern, Chord, Root, Arpeggio, Pulse);

struct MusicVoice {
    VoicePattern play = VoicePattern::Chord;
    int stepsPerBar = 1;
    float length = 1.0f;  // note length as a share of a step
    int transpose = 0;    // semitones
    // Steps of the bar that sound (1) or rest (0), cycled; empty: every step.
    std::vector<int> rhythm;
    SynthLayer sound;  // start, duration and (except for Pulse) frequency are set per note
};

struct MusicPatch {
    float bpm = 100.0f;
    int beatsPerBar = 4;
    // One chord per bar, as MIDI note numbers (60 = middle C).
    std::vector<std::vector<int>> chords;
    std::vector<MusicVoice> voices;
    float gain = 1.0f;
};

float MidiToHz(float note);

// The layers mixed, as long as the latest layer end.
std::vector<float> RenderSound(const SoundPatch& patch, int sampleRate);
// Exactly the progression's length; tails of the last notes wrap to the start so that the
// loop is seamless.
std::vector<float> RenderMusic(const MusicPatch& patch, int sampleRate);
// Adds one layer into `out` from sample `offset`; with `wrap` samples past the end continue
// at the start, otherwise the buffer grows.
void RenderLayer(const SynthLayer& layer, int sampleRate, std::vector<float>& out,
                 std::size_t offset, bool wrap);

std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples);

}  // namespace vm
