/*
 * Checks how the audio manager ties three things together: the stored sound and music switches,
 * the mixer levels of their two groups, and one source per kind of sound. Stored values are read
 * at start-up, so a test that needs a switch off writes the store before calling StartManager. A
 * toggle then has to change the switch, the store, the mixer and its event together, whereas
 * muting everything touches the mixer alone. Other tests cover playback, the shipped sounds,
 * loading from templates and the boot check of a sound bank.
 */
#include "services/AudioManager.h"

#include "core/MemoryStoreFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundBank.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "services/AudioComponents.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vm {
namespace {

class AudioManagerTest : public MemoryStoreFixture {
  protected:
    // A manager that has been created and has run its first activation.
    AudioManager& StartManager() {
        // The zero-length frame runs the component's start-up without letting time pass; before
        // it, the switches and levels can't be relied on.
        auto& manager = engine.scene().CreateObject("Audio")->AddComponent<AudioManager>();
        engine.Frame(0.0);
        return manager;
    }
    float Db(AudioManager& m, const char* parameter) {
        // The starting value is far from both levels in use, 0 and -80, so a read that writes
        // nothing fails the comparison as well.
        float db = 123.0f;
        EXPECT_TRUE(m.audioMixer->GetFloat(parameter, db));
        return db;
    }
    Engine engine;
};

TEST_F(AudioManagerTest, OnAFreshInstallBothSwitchesAreStoredOnAndAudibleWithoutEvents) {
    int events = 0;
    // Subscribed before the manager starts, since the point is that writing the defaults raises no
    // event.
    auto s1 = AudioManager::OnChangeSound.Subscribe([&] { ++events; });
    auto s2 = AudioManager::OnChangeMusic.Subscribe([&] { ++events; });
    ASSERT_FALSE(store->HasKey("Sound"));
    ASSERT_FALSE(store->HasKey("Music"));

    AudioManager& m = StartManager();
    EXPECT_TRUE(store->HasKey("Sound") && store->HasKey("Music"));
    EXPECT_EQ(store->GetInt("Sound", -1), 1);
    EXPECT_EQ(store->GetInt("Music", -1), 1);
    // Both defaults go out in a single save.
    EXPECT_EQ(store->SaveCalls(), 1);
    EXPECT_EQ(m.onSound, 1);
    EXPECT_EQ(m.onMusic, 1);
    EXPECT_FLOAT_EQ(Db(m, "Sound"), 0.0f);
    EXPECT_FLOAT_EQ(Db(m, "Music"), 0.0f);
    EXPECT_EQ(events, 0);
}

TEST_F(AudioManagerTest, TheBackgroundMusicStartsByItselfLoopingOnTheMusicGroup) {
    AudioManager& m = StartManager();
    const auto& music = *m.audioDic[AudioType::BgMusic];
    EXPECT_TRUE(music.loop());
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(music.group(), m.audioMixer->FindGroup("Music"));
    // Goes through the remaining kinds: they belong to the sound group, so the sound switch mutes
    // them without touching the music, and none may start by itself.
    for (auto& [type, source] : m.audioDic)
        if (type != AudioType::BgMusic) {
            EXPECT_EQ(source->group(), m.audioMixer->FindGroup("Sound")) << EnumName(type);
            EXPECT_FALSE(source->isPlaying()) << EnumName(type);
        }
}

TEST_F(AudioManagerTest, TogglingASwitchStoresSavesMutesItsGroupAndRaisesItsEventOnly) {
    AudioManager& m = StartManager();
    int soundEvents = 0, musicEvents = 0;
    auto s1 = AudioManager::OnChangeSound.Subscribe([&] {
        ++soundEvents;
        EXPECT_EQ(m.onSound, 0);  // raised after the switch changed
    });
    auto s2 = AudioManager::OnChangeMusic.Subscribe([&] { ++musicEvents; });

    m.ToggleSound();
    EXPECT_EQ(m.onSound, 0);
    EXPECT_EQ(store->GetInt("Sound", -1), 0);
    // One save from the first start and one from the toggle.
    EXPECT_EQ(store->SaveCalls(), 2);
    EXPECT_FLOAT_EQ(Db(m, "Sound"), -80.0f);
    EXPECT_FLOAT_EQ(Db(m, "Music"), 0.0f);
    EXPECT_EQ(soundEvents, 1);
    EXPECT_EQ(musicEvents, 0);
    // Checks the gain at the device as well as the mixer level. -80 dB alone would be a factor of
    // 0.0001, so an exact zero means that off is treated as full silence.
    EXPECT_EQ(AudioDevice::Global().ChannelGain(m.audioDic[AudioType::Coin]->channel()), 0.0f);
}

TEST_F(AudioManagerTest, ToggleMusicTwiceComesBackToTheFirstStateWithTwoEvents) {
    AudioManager& m = StartManager();
    int events = 0;
    auto sub = AudioManager::OnChangeMusic.Subscribe([&] { ++events; });
    m.ToggleMusic();
    EXPECT_FLOAT_EQ(Db(m, "Music"), -80.0f);
    EXPECT_EQ(store->GetInt("Music", -1), 0);
    m.ToggleMusic();
    EXPECT_EQ(m.onMusic, 1);
    EXPECT_EQ(store->GetInt("Music", -1), 1);
    EXPECT_FLOAT_EQ(Db(m, "Music"), 0.0f);
    EXPECT_EQ(events, 2);
}

TEST_F(AudioManagerTest, OffAllThenOnAllKeepsASwitchedOffGroupSilentAndTouchesNoSwitch) {
    store->SetInt("Sound", 0);
    AudioManager& m = StartManager();
    // Taken after start-up, which saves the missing music default, so the final comparison sees
    // just the two calls under test.
    const int saves = store->SaveCalls();
    m.OffAllSound();
    EXPECT_FLOAT_EQ(Db(m, "Sound"), -80.0f);
    EXPECT_FLOAT_EQ(Db(m, "Music"), -80.0f);
    EXPECT_EQ(m.onMusic, 1);
    EXPECT_EQ(store->GetInt("Music", -1), 1);
    // Restoring follows the switches: music returns to 0 dB, while sound, stored as 0, stays at
    // -80.
    m.OnAllSound();
    EXPECT_FLOAT_EQ(Db(m, "Sound"), -80.0f);
    EXPECT_FLOAT_EQ(Db(m, "Music"), 0.0f);
    EXPECT_EQ(m.onSound, 0);
    EXPECT_EQ(store->SaveCalls(), saves);
}

// The odd value is kept as read, and only 1 counts as on. A toggle from 2 must give 1, so it can't
// be computed as 1 minus the value, which would give -1.
TEST_F(AudioManagerTest, AStoredValueOtherThanOneCountsAsOffAndTheNextToggleTurnsItOn) {
    store->SetInt("Sound", 2);
    store->SetInt("Music", -1);
    AudioManager& m = StartManager();
    EXPECT_EQ(m.onSound, 2);
    EXPECT_FLOAT_EQ(Db(m, "Sound"), -80.0f);
    EXPECT_FLOAT_EQ(Db(m, "Music"), -80.0f);
    m.ToggleSound();
    EXPECT_EQ(m.onSound, 1);
    EXPECT_EQ(store->GetInt("Sound", -1), 1);
    EXPECT_FLOAT_EQ(Db(m, "Sound"), 0.0f);
}

TEST_F(AudioManagerTest, PlayRestartsTheKindsOwnSourceWhateverTheSwitches) {
    AudioManager& m = StartManager();
    m.ToggleSound();  // muting is the mixer's job; Play still plays
    auto& device = AudioDevice::Global();
    const int before = device.PlayingCount();
    m.Play(AudioType::Coin);
    m.Play(AudioType::Coin);
    m.Play(AudioType::DoorOpen);
    EXPECT_EQ(m.audioDic[AudioType::Coin]->playCount(), 2);
    EXPECT_TRUE(m.audioDic[AudioType::Coin]->isPlaying());
    // The background music is already in the count before. The two coin plays share one source and
    // the door adds another, so three plays raise the count by 2.
    EXPECT_EQ(device.PlayingCount(), before + 2);
}

TEST_F(AudioManagerTest, AKindWithoutASourceLogsAnErrorAndPlaysNothing) {
    AudioManager& m = StartManager();
    m.audioDic.erase(AudioType::TrapSpikes);
    const int before = AudioDevice::Global().PlayingCount();
    (void)Log::TakeCapturedProblems();
    // The captured log was emptied just before, so the one problem expected afterwards comes from
    // this call.
    m.Play(AudioType::TrapSpikes);
    const auto problems = Log::TakeCapturedProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("no sound source for TrapSpikes"), std::string::npos);
    EXPECT_EQ(AudioDevice::Global().PlayingCount(), before);
}

TEST_F(AudioManagerTest, EveryKindHasItsOwnAudibleSound) {
    AudioManager& m = StartManager();
    ASSERT_EQ(m.audioDic.size(), EnumNames<AudioType>::values.size());
    std::vector<const AudioClip*> clips;
    for (AudioType type : EnumNames<AudioType>::values) {
        const auto* source = m.audioDic.Find(type);
        ASSERT_TRUE(source && *source) << EnumName(type);
        const AudioClip& clip = *(*source)->clip();
        double energy = 0;
        for (auto s : clip.samples()) energy += double(s) * s;
        // The divisor is at least 1, so an empty clip gives a loudness of 0 and fails the next
        // check instead of dividing by zero. For scale, a steady sine needs a peak of about 707 to
        // reach 500.
        const double rms = std::sqrt(energy / std::max<std::size_t>(clip.samples().size(), 1));
        EXPECT_GT(rms, 500.0) << EnumName(type);  // well above silence (full scale 32767)
        EXPECT_LT(clip.lengthSeconds(), type == AudioType::BgMusic ? 30.0 : 2.0) << EnumName(type);
        // Compares the samples with those of the clips already visited, so each pair is compared
        // once and two kinds sharing a recording are caught.
        for (const AudioClip* other : clips)
            EXPECT_NE(clip.samples(), other->samples()) << EnumName(type) << " / " << other->name();
        clips.push_back(&clip);
    }
}

TEST_F(AudioManagerTest, TheFirstManagerStaysTheInstance) {
    AudioManager& first = StartManager();
    // The second manager is added while the first is alive; it must not take over the shared
    // instance.
    engine.scene().CreateObject("Second")->AddComponent<AudioManager>();
    EXPECT_EQ(AudioManager::Instance(), &first);
}

TEST_F(AudioManagerTest, TemplatesCanNameTheManagersAndChooseTheSoundFile) {
    RegisterAudioComponents();
    auto& registry = ComponentRegistry::Global();
    ASSERT_TRUE(registry.Has("AudioManager") && registry.Has("VibrationManager"));
    auto component = registry.Create("AudioManager");
    std::vector<std::string> errors;
    LoadContext ctx{nullptr, "prefabs/managers.json", "/root/components/0", &errors};
    // One known field and one unknown: the known one is applied, and the unknown one is reported
    // by name without stopping the load.
    registry.Load("AudioManager", *component, {{"sounds", "audio/other.json"}, {"volume", 1}}, ctx);
    EXPECT_EQ(static_cast<AudioManager&>(*component).sounds, "audio/other.json");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("volume"), std::string::npos);
}

}  // namespace
}  // namespace vm

namespace vm {
namespace {

// The check is static and needs no manager or scene, so it can run at boot before any audio object
// exists. An empty list means the bank is fine.
TEST(AudioManagerContent, ABrokenSoundBankIsABootErrorNamingItsFileAndTheShippedOneIsNot) {
    EXPECT_TRUE(AudioManager::CheckSounds(AudioManager::kDefaultSounds).empty());
    const auto errors = AudioManager::CheckSounds("audio/no-such-sounds.json");
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("no-such-sounds.json"), std::string::npos) << errors.front();
}

}  // namespace
}  // namespace vm
