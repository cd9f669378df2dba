/*
 * Renders short sounds and music into float samples and measures them instead of comparing stored
 * audio. Pitch is read from the number of sign changes, loudness from the peak in a window, and
 * roughness from the steps between neighbouring samples. The last test covers the conversion of
 * floats to 16-bit samples.
 */
#include "platform/audio/SoundSynth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vm {
namespace {

constexpr int kRate = 22050;

// Counts sign changes between neighbours in the range, with zero taken as positive. A steady tone
// gives two per period. Unlike Peak it does not check the end against the size, so the caller must
// pass a range inside the vector.
int ZeroCrossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int n = 0;
    for (std::size_t i = from + 1; i < to; ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
}

// The largest absolute sample in the range, cut off at the end of the vector. An empty range gives
// 0.
float Peak(const std::vector<float>& s, std::size_t from, std::size_t to) {
    float p = 0;
    for (std::size_t i = from; i < to && i < s.size(); ++i) p = std::max(p, std::abs(s[i]));
    return p;
}

TEST(SoundSynth, EachWaveformSoundsAtItsPitch) {
    for (Waveform wave : {Waveform::Sine, Waveform::Square, Waveform::Saw, Waveform::Triangle}) {
        SynthLayer l;
        l.wave = wave;
        l.duration = 1.0f;
        l.frequency = 220.0f;
        auto s = RenderSound({{l}}, kRate);
        // Stops the test on a wrong length, since ZeroCrossings below reads without a bounds
        // check.
        ASSERT_EQ(s.size(), std::size_t(kRate));
        // Two crossings a period over the middle half second.
        EXPECT_NEAR(ZeroCrossings(s, kRate / 4, 3 * kRate / 4), 220, 4) << EnumName(wave);
    }
}

TEST(SoundSynth, APitchSweepEndsAtItsTargetFrequency) {
    SynthLayer l;
    l.duration = 1.0f;
    l.frequency = 200.0f;
    l.frequencyEnd = 800.0f;
    auto s = RenderSound({{l}}, kRate);
    const int early = ZeroCrossings(s, 0, kRate / 10);
    const int late = ZeroCrossings(s, 9 * kRate / 10, kRate);
    // A tenth of a second near 210 Hz has 42 crossings, and the last tenth near 760 Hz has 152.
    // The tolerances leave room for the exact shape of the sweep.
    EXPECT_NEAR(early, 2 * 210 / 10, 4);
    EXPECT_NEAR(late, 2 * 760 / 10, 8);
}

// The attack peaks at 0.1 s, the decay reaches 0.5 at 0.2 s, and the release takes the last 0.2 s
// within the duration. In the first 10 ms the attack can only climb to about 0.1, hence the limit
// of 0.15.
TEST(SoundSynth, TheEnvelopeRisesDecaysToSustainAndReleasesToSilence) {
    SynthLayer l;
    l.wave = Waveform::Square;  // full-scale samples make the envelope readable
    l.duration = 1.0f;
    l.attack = 0.1f;
    l.decay = 0.1f;
    l.sustain = 0.5f;
    l.release = 0.2f;
    l.gain = 1.0f;
    auto s = RenderSound({{l}}, kRate);
    EXPECT_LT(Peak(s, 0, kRate / 100), 0.15f);                            // starts near silence
    EXPECT_NEAR(Peak(s, kRate / 10 - 50, kRate / 10 + 50), 1.0f, 0.02f);  // attack peak
    EXPECT_NEAR(Peak(s, kRate / 2 - 50, kRate / 2 + 50), 0.5f, 0.02f);    // sustain
    EXPECT_LT(Peak(s, kRate - 50, kRate), 0.02f);                         // released
}

TEST(SoundSynth, LayersStartAtTheirOffsetsAndTheSoundLastsUntilTheLatestEnds) {
    SynthLayer a, b;
    a.duration = 0.1f;
    b.start = 0.3f;
    b.duration = 0.2f;
    auto s = RenderSound({{a, b}}, kRate);
    // The second layer ends at 0.3 + 0.2 = 0.5 s, which sets the length. The first ends at 0.1 s,
    // so the window checked below lies in the gap and must be exactly zero.
    EXPECT_EQ(s.size(), std::size_t(0.5 * kRate));
    EXPECT_EQ(Peak(s, std::size_t(0.12 * kRate), std::size_t(0.29 * kRate)), 0.0f);
}

TEST(SoundSynth, ALowPassTakesTheEdgeOffNoise) {
    SynthLayer l;
    l.wave = Waveform::Noise;
    l.frequency = kRate;
    l.duration = 0.5f;
    auto raw = RenderSound({{l}}, kRate);
    l.lowpass = 300.0f;
    auto soft = RenderSound({{l}}, kRate);
    // Sums the steps between neighbouring samples. High frequencies make big steps, so a working
    // low-pass brings the sum down sharply.
    auto roughness = [](const std::vector<float>& s) {
        double d = 0;
        for (std::size_t i = 1; i < s.size(); ++i) d += std::abs(s[i] - s[i - 1]);
        return d;
    };
    EXPECT_LT(roughness(soft), roughness(raw) * 0.2);
}

TEST(SoundSynth, MusicLastsExactlyItsBarsAndItsTailsWrapToTheStart) {
    MusicPatch m;
    m.bpm = 120;
    m.beatsPerBar = 4;
    m.chords = {{57, 60, 64}, {53, 57, 60}};
    MusicVoice pad;
    pad.length = 1.5f;  // rings past the bar line, so the last bar's tail lands at the start
    pad.sound.release = 0.5f;
    m.voices = {pad};
    auto s = RenderMusic(m, kRate);
    // Two chords give two bars of four beats at 0.5 s each, so 4 s. The ringing tail must not make
    // the clip longer, or the loop would drift off its beat.
    EXPECT_EQ(s.size(), std::size_t(4.0 * kRate));
    MusicPatch onlyFirstBar = m;
    onlyFirstBar.chords = {{57, 60, 64}};
    onlyFirstBar.voices[0].length = 0.5f;  // no tail
    auto first = RenderMusic(onlyFirstBar, kRate);
    EXPECT_NE(s[100], first[100]);  // the second bar's tail adds to the loop's start
}

TEST(SoundSynth, PcmConversionClipsAndRounds) {
    // 0.5 scales to 16383.5 and rounds up to 16384, while 2.0 is clipped to 32767. Full scale is
    // symmetric, so -1 becomes -32767 and not -32768.
    auto pcm = ToPcm16({0.0f, 1.0f, -1.0f, 2.0f, 0.5f});
    EXPECT_EQ(pcm, (std::vector<std::int16_t>{0, 32767, -32767, 32767, 16384}));
}

}  // namespace
}  // namespace vm
