/*
 * Turns patches of layers into sample buffers by additive mixing. RenderLayer does the synthesis:
 * it runs one oscillator through its filters and envelope and adds the result to a buffer the
 * caller owns. RenderSound calls it per layer on a growing buffer, RenderMusic per note on a
 * buffer of fixed length that wraps. Both scale and clip only after everything has been added, so
 * intermediate sums may exceed 1. ToPcm16 then converts finished samples to integers.
 */
#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vm {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Filters and sweeps recompute their coefficients this often (samples): cheap and smooth.
constexpr int kControlPeriod = 16;

// The release multiplies whatever level the earlier stages gave, so a note too short to reach its
// sustain still fades to zero. With the default times and sustain 0.7, t = 0.075 leaves 0.025 s of
// a 0.05 s release: 0.7 * 0.5 = 0.35. An attack or decay of 0 fails its comparison, so it is never
// divided by.
float Envelope(const SynthLayer& l, float t) {
    float level;
    if (t < l.attack)
        level = t / l.attack;
    else if (t < l.attack + l.decay)
        level = 1.0f - (1.0f - l.sustain) * (t - l.attack) / l.decay;
    else
        level = l.sustain;
    const float untilEnd = l.duration - t;
    if (l.release > 0.0f && untilEnd < l.release) level *= std::max(untilEnd, 0.0f) / l.release;
    return level;
}

float OnePoleAlpha(float cutoff, int sampleRate) {
    return 1.0f - std::exp(-kTwoPi * cutoff / float(sampleRate));
}

// Multiplier per sample that takes `from` to `to` in `samples` steps.
double SweepStep(double from, double to, std::size_t samples) {
    // A ratio needs two positive ends; a step of 1 leaves the value constant, which is also what a
    // switched-off filter gets.
    if (from <= 0.0 || to <= 0.0 || samples == 0) return 1.0;
    return std::pow(to / from, 1.0 / double(samples));
}

// A xorshift generator: a state of 0 would stay 0 for ever, so the seed must be non-zero. Dividing
// by 2^31 and subtracting 1 maps the 32-bit state to -1..1.
struct Noise {
    std::uint32_t state;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return float(state) / 2147483648.0f - 1.0f;
    }
};

}  // namespace

// Equal temperament around note 69 = 440 Hz: twelve notes lower, 57, gives 220 Hz.
float MidiToHz(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

// Does not read `start`; callers turn it into `offset`. Oscillator phase, filter memory and noise
// state are local, so each call begins afresh and the same input adds the same samples.
void RenderLayer(const SynthLayer& l, int sampleRate, std::vector<float>& out, std::size_t offset,
                 bool wrap) {
    const auto count = std::size_t(std::max(l.duration, 0.0f) * float(sampleRate));
    if (count == 0) return;
    if (!wrap && out.size() < offset + count) out.resize(offset + count, 0.0f);
    // Also protects the modulo below, which cannot take an empty buffer.
    if (out.empty()) return;

    double frequency = l.frequency;
    // Multiplying by a constant step gives equal musical intervals in equal times: 440 to 880 Hz
    // over 4 samples is a factor of about 1.189 each.
    const double frequencyStep =
        SweepStep(l.frequency, l.frequencyEnd > 0 ? l.frequencyEnd : l.frequency, count);
    double cutoff = l.lowpass;
    const double cutoffStep =
        SweepStep(l.lowpass, l.lowpassEnd > 0 ? l.lowpassEnd : l.lowpass, count);
    const float highAlpha = l.highpass > 0 ? OnePoleAlpha(l.highpass, sampleRate) : 0.0f;
    float lowAlpha = 1.0f;

    // Replaces seed 0, on which the generator would stick.
    Noise noise{l.seed ? l.seed : 1u};
    float held = noise.Next();
    double phase = 0.0;
    float low = 0.0f, highLow = 0.0f;
    const float dt = 1.0f / float(sampleRate);

    for (std::size_t i = 0; i < count; ++i) {
        // The cut-off is held below half the sample rate: at 22050 Hz it stops at 9922.5 Hz,
        // however high the sweep goes.
        if (i % kControlPeriod == 0 && l.lowpass > 0)
            lowAlpha = OnePoleAlpha(float(std::min(cutoff, 0.45 * sampleRate)), sampleRate);
        const float t = float(i) * dt;
        float f = float(frequency);
        // Vibrato bends only this sample's pitch; `frequency` itself keeps the clean sweep.
        if (l.vibratoDepth > 0) f *= 1.0f + l.vibratoDepth * std::sin(kTwoPi * l.vibratoRate * t);

        const auto p = float(phase);
        float x = 0.0f;
        switch (l.wave) {
            case Waveform::Sine:
                x = std::sin(kTwoPi * p);
                break;
            case Waveform::Square:
                x = p < l.duty ? 1.0f : -1.0f;
                break;
            case Waveform::Saw:
                x = 2.0f * p - 1.0f;
                break;
            case Waveform::Triangle:
                x = 4.0f * std::abs(p - 0.5f) - 1.0f;
                break;
            case Waveform::Noise:
                x = held;
                break;
        }
        // Phase is accumulated from the current pitch, not computed as frequency times time, so
        // sweeps and vibrato change pitch without jumps in the wave.
        phase += double(f) * dt;
        if (phase >= 1.0) {
            phase -= std::floor(phase);
            // Sample-and-hold noise: its "pitch" is how often it changes.
            held = noise.Next();
        }
        if (l.lowpass > 0) x = low += lowAlpha * (x - low);
        // The high-pass is the signal minus its own low-passed copy, taken after the low-pass
        // above.
        if (l.highpass > 0) {
            highLow += highAlpha * (x - highLow);
            x -= highLow;
        }
        std::size_t at = offset + i;
        if (wrap) at %= out.size();
        out[at] += x * Envelope(l, t) * l.gain;

        frequency *= frequencyStep;
        cutoff *= cutoffStep;
    }
}

std::vector<float> RenderSound(const SoundPatch& patch, int sampleRate) {
    std::vector<float> out;
    for (const auto& layer : patch.layers)
        RenderLayer(layer, sampleRate, out, std::size_t(std::max(layer.start, 0.0f) * sampleRate),
                    false);
    // Clipping the finished mix, not each layer, lets opposite layers cancel first and lets a gain
    // below 1 bring a loud sum back into range.
    for (float& s : out) s = std::clamp(s * patch.gain, -1.0f, 1.0f);
    return out;
}

namespace {

// The arpeggio's note index at `step`: up through the chord, then back down.
std::size_t ArpeggioIndex(std::size_t notes, std::size_t step) {
    // Keeps `cycle` from becoming 0. For three notes the cycle is 4 and the indices run 0, 1, 2,
    // 1, so neither end is played twice in a row.
    if (notes <= 1) return 0;
    const std::size_t cycle = 2 * notes - 2;
    const std::size_t k = step % cycle;
    return k < notes ? k : cycle - k;
}

}  // namespace

std::vector<float> RenderMusic(const MusicPatch& patch, int sampleRate) {
    // The lower bounds keep a zero tempo or beat count from dividing by zero or giving an empty
    // bar. 96 bpm with 4 beats makes 2.5 s a bar, so four chords at 22050 Hz fill 220500 samples.
    const double barSeconds = 60.0 / std::max(patch.bpm, 1.0f) * std::max(patch.beatsPerBar, 1);
    const auto total = std::size_t(barSeconds * double(patch.chords.size()) * sampleRate);
    std::vector<float> out(total, 0.0f);
    if (total == 0) return out;

    for (std::size_t bar = 0; bar < patch.chords.size(); ++bar) {
        const auto& chord = patch.chords[bar];
        for (const auto& voice : patch.voices) {
            const int steps = std::max(voice.stepsPerBar, 1);
            const double stepSeconds = barSeconds / steps;
            for (int step = 0; step < steps; ++step) {
                // The index restarts with every bar: {1, 0} over 8 steps sounds on steps 0, 2, 4
                // and 6, and a rhythm longer than the bar is cut off.
                if (!voice.rhythm.empty() && voice.rhythm[step % voice.rhythm.size()] == 0)
                    continue;
                SynthLayer note = voice.sound;
                note.duration = float(stepSeconds * voice.length);
                // Computed from bar and step each time instead of summed up, so rounding to whole
                // samples does not build into drift.
                const auto offset =
                    std::size_t((double(bar) * barSeconds + step * stepSeconds) * sampleRate);
                // Stays empty for Pulse, which renders directly, and for an empty chord, which
                // leaves the pitched voices silent while the bar keeps its length.
                std::vector<int> pitches;
                switch (voice.play) {
                    case VoicePattern::Chord:
                        pitches = chord;
                        break;
                    case VoicePattern::Root:
                        if (!chord.empty()) pitches = {chord.front()};
                        break;
                    case VoicePattern::Arpeggio:
                        if (!chord.empty())
                            pitches = {chord[ArpeggioIndex(chord.size(), std::size_t(step))]};
                        break;
                    case VoicePattern::Pulse:
                        RenderLayer(note, sampleRate, out, offset, true);
                        break;
                }
                // Carries the sweep over as a ratio: a sound going from 400 to 200 Hz falls an
                // octave from whatever pitch the chord supplies.
                const float sweep = voice.sound.frequencyEnd > 0 && voice.sound.frequency > 0
                                        ? voice.sound.frequencyEnd / voice.sound.frequency
                                        : 0.0f;
                for (int pitch : pitches) {
                    note.frequency = MidiToHz(float(pitch + voice.transpose));
                    note.frequencyEnd = sweep > 0 ? note.frequency * sweep : 0.0f;
                    RenderLayer(note, sampleRate, out, offset, true);
                }
            }
        }
    }
    for (float& s : out) s = std::clamp(s * patch.gain, -1.0f, 1.0f);
    return out;
}

std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> out(samples.size());
    // Scaling by 32767 keeps both ends symmetric, and the clamp prevents integer wrap-around for
    // input outside -1..1; 0.5 becomes 16384.
    for (std::size_t i = 0; i < samples.size(); ++i)
        out[i] = std::int16_t(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    return out;
}

}  // namespace vm
