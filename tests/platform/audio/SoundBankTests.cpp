/*
 * Loads sound banks from JSON text and checks the clips, the routing and the reported mistakes.
 * The fixture writes each text to audio/sounds.json in a temporary directory and loads it through
 * a ContentRoot pointing there, so the game's own content is not touched. The directory is removed
 * after each test.
 */
#include "platform/audio/SoundBank.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace vm {
namespace {

class SoundBankTest : public ::testing::Test {
  protected:
    // The test name is part of the directory name, which keeps the tests of this class out of each
    // other's files.
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("vm_soundbank_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "audio");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Writes the bank and loads it; the temporary stream closes before Load opens the file. The
    // known list holds the sound names the game accepts, and an empty list turns that check off,
    // so the default lets a bank use its own names.
    Result<SoundBank> LoadText(const std::string& text,
                               const std::vector<std::string>& known = {}) {
        std::ofstream(dir / "audio/sounds.json") << text;
        return SoundBank::Load("audio/sounds.json", known, ContentRoot(dir));
    }
    std::filesystem::path dir;
};

TEST_F(SoundBankTest, EverySoundIsSynthesisedWithItsRouting) {
    auto bank = LoadText(R"({"sampleRate": 16000, "groups": ["Sound", "Music"], "sounds": [
        {"name": "Blip", "group": "Sound", "volume": 0.5,
         "layers": [{"wave": "Square", "duration": 0.25, "frequency": 880}]},
        {"name": "Tune", "group": "Music", "loop": true, "playOnAwake": true,
         "music": {"bpm": 120, "chords": [[60, 64, 67]],
                   "voices": [{"play": "Arpeggio", "stepsPerBar": 4, "sound": {}}]}}]})");
    ASSERT_TRUE(bank) << bank.ErrorText();
    const SoundEntry* blip = bank->Find("Blip");
    const SoundEntry* tune = bank->Find("Tune");
    ASSERT_TRUE(blip && tune);
    EXPECT_EQ(blip->group, "Sound");
    EXPECT_FLOAT_EQ(blip->volume, 0.5f);
    // 0.25 s at the bank's own sample rate of 16000 are 4000 samples.
    EXPECT_EQ(blip->clip->samples().size(), 4000u);
    EXPECT_TRUE(tune->loop && tune->playOnAwake);
    // At 120 beats per minute a beat lasts 0.5 s, so the single chord fills one bar of four beats,
    // or 2 s.
    EXPECT_DOUBLE_EQ(tune->clip->lengthSeconds(), 2.0);
    EXPECT_EQ(bank->Find("Missing"), nullptr);
}

// A single load has to collect every mistake rather than stop at the first. Odd breaks two rules
// at once: its name is not in the known list and it has neither layers nor music. The key duraton
// must be reported as unknown instead of being skipped silently.
TEST_F(SoundBankTest, ContentMistakesAreAllReportedWithFileAndField) {
    auto bank = LoadText(R"({"groups": ["Sound"], "sounds": [
        {"name": "Blip", "group": "Voices", "layers": [{"wave": "Pulse", "duration": 0.1}]},
        {"name": "Blip", "group": "Sound", "layers": [{"duraton": 0.1}]},
        {"name": "Odd", "group": "Sound"},
        {"name": "Bad", "group": "Sound", "layers": [{"duration": -1, "sustain": 2}]}]})",
                         {"Blip", "Bad"});
    ASSERT_FALSE(bank);
    const std::string text = bank.ErrorText();
    // Each piece is searched for on its own, so the order of the messages is free.
    for (const char* expected :
         {"audio/sounds.json: /sounds/0/group: \"Voices\" is not one of the groups",
          "/sounds/0/layers/0/wave: expected one of Sine, Square, Saw, Triangle, Noise",
          "/sounds/1/name: \"Blip\" is described twice", "/sounds/1/layers/0/duraton: unknown",
          "/sounds/2/name: \"Odd\" is not a sound kind of the game",
          "/sounds/2: needs exactly one of \"layers\" and \"music\"",
          "/sounds/3/layers/0/duration: must be in (0, 30] seconds",
          "/sounds/3/layers/0/sustain: must be in 0..1"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

// The encoded bytes and the file written from the same clip must have the same size.
TEST_F(SoundBankTest, AClipWritesAPlayableWaveFile) {
    auto bank = LoadText(R"({"groups": ["Sound"], "sounds": [{"name": "Blip", "group": "Sound",
        "layers": [{"duration": 0.5}]}]})");
    ASSERT_TRUE(bank) << bank.ErrorText();
    const auto wav = bank->Find("Blip")->clip->EncodeWav();
    // A 44-byte header plus two bytes for each of the 11025 samples that 0.5 s takes at the
    // default rate of 22050. Being fatal on failure, it also protects the header reads below.
    ASSERT_EQ(wav.size(), 44u + 2u * 11025u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    // Bytes 4 to 7 are skipped because they hold the size field of the RIFF header.
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    EXPECT_TRUE(bank->Find("Blip")->clip->WriteWav(dir / "blip.wav"));
    EXPECT_EQ(std::filesystem::file_size(dir / "blip.wav"), wav.size());
}

}  // namespace
}  // namespace vm
