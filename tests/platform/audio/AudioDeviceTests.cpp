/*
 * Plays generated tones through the shared audio device and compares the sources' own state with
 * what SDL_mixer reports. A source holds one device channel for its whole life and belongs to a
 * mixer group, whose decibel setting scales the channel's gain. Reopening the device with other
 * options switches between a real, a dummy and a null backend while sources keep working. As the
 * device is global, the fixture reopens it with default options after each test.
 */
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>

namespace vm {
namespace {

// Makes a square wave that changes sign every 25 samples, a period of 50 samples or 441 Hz at
// 22050. The default half second gives 11025 samples; 0.02 s gives a clip short enough to end
// during a test.
std::shared_ptr<AudioClip> Tone(const char* name, double seconds = 0.5) {
    std::vector<std::int16_t> samples(std::size_t(22050 * seconds));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 25) % 2 ? 8000 : -8000;
    return std::make_shared<AudioClip>(name, 22050, std::move(samples));
}

class AudioDeviceTest : public ::testing::Test {
  protected:
    void TearDown() override { device.Reopen({}); }
    // Has to stay declared before mixer, whose initializer uses it.
    AudioDevice& device = AudioDevice::Global();
    // The sources below also address the groups by position: 0 is Sound and 1 is Music.
    std::shared_ptr<AudioMixer> mixer =
        std::make_shared<AudioMixer>(device, std::vector<std::string>{"Sound", "Music"});
};

TEST_F(AudioDeviceTest, AnUnavailableDriverFallsBackToTheDummyOutputAndStillPlays) {
    AudioDeviceOptions options;
    options.driver = "no-such-driver";
    EXPECT_EQ(device.Reopen(options), AudioBackend::Dummy);
    AudioSource source(device, Tone("tone"), mixer, 0);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(Mix_Playing(source.channel()), 1);
}

TEST_F(AudioDeviceTest, WithoutAnyOutputTheNullBackendKeepsTheBooks) {
    AudioDeviceOptions options;
    options.driver = "no-such-driver";
    options.fallbackToDummy = false;
    EXPECT_EQ(device.Reopen(options), AudioBackend::Null);
    AudioDeviceOptions silent;  // headless: no output is even tried
    silent.silent = true;
    EXPECT_EQ(device.Reopen(silent), AudioBackend::Null);
    // The null backend leaves SDL's audio subsystem uninitialised, so the playing state checked
    // below comes from the device's own records.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    AudioSource source(device, Tone("tone"), mixer, 0);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioDeviceTest, PlayingASourceAgainRestartsItOnItsOwnChannelWhileOthersOverlap) {
    AudioSource coin(device, Tone("coin"), mixer, 0);
    AudioSource door(device, Tone("door"), mixer, 0);
    ASSERT_NE(coin.channel(), door.channel());
    coin.Play();
    door.Play();
    coin.Play();
    EXPECT_EQ(coin.playCount(), 2);
    EXPECT_TRUE(coin.isPlaying());
    EXPECT_TRUE(door.isPlaying());
    EXPECT_EQ(device.PlayingCount(), 2);  // the restart took no second channel
}

TEST_F(AudioDeviceTest, ALoopingSourcePlaysPastTheEndOfItsClip) {
    AudioSource music(device, Tone("loop", 0.02), mixer, 1, 1.0f, true);
    AudioSource once(device, Tone("once", 0.02), mixer, 0);
    music.Play();
    once.Play();
    // 250 ms is more than ten times the 20 ms clip, enough for the one-shot source to finish and
    // the looping one to start over many times.
    SDL_Delay(250);  // the output mixes in real time, also on the dummy driver
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FALSE(once.isPlaying());
}

// Gain follows 10^(dB/20) and multiplies the source's own volume: -6.0206 dB gives 0.5, so the
// effect at volume 0.5 ends at 0.25. The music channel must stay at 1 throughout.
TEST_F(AudioDeviceTest, MixerParametersInDecibelsScaleTheirGroupOnly) {
    AudioSource effect(device, Tone("fx"), mixer, mixer->FindGroup("Sound"), 0.5f);
    AudioSource music(device, Tone("music"), mixer, mixer->FindGroup("Music"));
    EXPECT_NE(device.ChannelGroup(effect.channel()), device.ChannelGroup(music.channel()));

    struct Case {
        float db;
        float gain;
    };
    for (Case c :
         {Case{0.0f, 1.0f}, Case{-6.0206f, 0.5f}, Case{-80.0f, 0.0f}, Case{-200.0f, 0.0f}}) {
        ASSERT_TRUE(mixer->SetFloat("Sound", c.db));
        EXPECT_NEAR(device.ChannelGain(effect.channel()), 0.5f * c.gain, 1e-3) << c.db;
        EXPECT_FLOAT_EQ(device.ChannelGain(music.channel()), 1.0f);
    }
    // Starts at a value the mixer was not given, so the check shows that GetFloat wrote the
    // result.
    float db = 1.0f;
    EXPECT_TRUE(mixer->GetFloat("Sound", db));
    EXPECT_FLOAT_EQ(db, -80.0f);  // clamped
    EXPECT_FALSE(mixer->SetFloat("Voices", 0.0f));
    // A volume of -1 asks SDL_mixer for the current value without changing it.
    EXPECT_EQ(Mix_Volume(effect.channel(), -1), 0);
}

TEST_F(AudioDeviceTest, ChannelVolumesAndGroupsSurviveReopeningTheOutput) {
    AudioSource music(device, Tone("music"), mixer, 1, 0.25f);
    device.Reopen({});
    // SDL_mixer's full volume is 128, so 0.25 becomes 32. Reopening has to apply volumes and
    // groups to the new output again.
    EXPECT_EQ(Mix_Volume(music.channel(), -1), 32);
    EXPECT_EQ(Mix_GroupCount(1), 1);
    music.Play();
    EXPECT_TRUE(music.isPlaying());
}

// The inner block ends the first source while it is playing. Its channel must fall silent and be
// handed to the next source.
TEST_F(AudioDeviceTest, ADestroyedSourceGivesItsChannelBack) {
    int channel;
    {
        AudioSource first(device, Tone("a"), mixer, 0);
        first.Play();
        channel = first.channel();
    }
    EXPECT_FALSE(device.IsPlaying(channel));
    AudioSource second(device, Tone("b"), mixer, 0);
    EXPECT_EQ(second.channel(), channel);
}

}  // namespace
}  // namespace vm
