/*
 * Checks how the stored vibration switch, the manager's onVibro value and the haptics service stay
 * in step. A recorder takes the place of the real haptics, and StartManager adds a manager that
 * reads the switch from the store when it starts. Stored values must therefore be set before
 * StartManager is called, and presets or changes are checked after it.
 */
#include "services/VibrationManager.h"

#include "core/MemoryStoreFixture.h"
#include "platform/engine/Engine.h"
#include "platform/services/haptics/HapticsRecorder.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

class VibrationManagerTest : public MemoryStoreFixture {
  protected:
    void SetUp() override {
        MemoryStoreFixture::SetUp();
        auto rec = std::make_unique<HapticsRecorder>();
        // The service owns the recorder after the move. This pointer is valid until TearDown
        // installs null.
        recorder = rec.get();
        Haptics::Install(std::move(rec));
    }
    void TearDown() override {
        Haptics::Install(nullptr);
        MemoryStoreFixture::TearDown();
    }
    VibrationManager& StartManager() {
        auto& manager = engine.scene().CreateObject("Vibration")->AddComponent<VibrationManager>();
        // A frame of zero length is enough for the manager to start and apply the stored value.
        // The returned reference belongs to the scene.
        engine.Frame(0.0);
        return manager;
    }
    HapticsRecorder* recorder = nullptr;
    Engine engine;
};

TEST_F(VibrationManagerTest, OnAFreshInstallTheSwitchIsStoredOnWithoutSavingAndHapticsWork) {
    int events = 0;
    // Subscribed before the manager starts, so the final count of 0 shows that taking up the
    // default is not announced as a change.
    auto sub = VibrationManager::OnChangeVibro.Subscribe([&] { ++events; });
    ASSERT_FALSE(store->HasKey("Vibro"));
    VibrationManager& m = StartManager();
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(store->GetInt("Vibro", -1), 1);
    EXPECT_EQ(store->SaveCalls(), 0);
    EXPECT_EQ(m.onVibro, 1);
    EXPECT_TRUE(recorder->enabled());
    EXPECT_EQ(events, 0);
}

TEST_F(VibrationManagerTest, EachButtonPlaysItsPreset) {
    VibrationManager& m = StartManager();
    m.LightButton();
    m.MediumButton();
    m.HeavyButton();
    m.SelectionButton();
    m.SuccessButton();
    EXPECT_EQ(recorder->played, (std::vector<HapticPreset>{
                                    HapticPreset::Light, HapticPreset::Medium, HapticPreset::Heavy,
                                    HapticPreset::Selection, HapticPreset::Success}));
}

TEST_F(VibrationManagerTest, WithVibrationOffNoPresetVibratesAndCallersNeedNotCheck) {
    store->SetInt("Vibro", 0);
    VibrationManager& m = StartManager();
    EXPECT_FALSE(recorder->enabled());
    // The manager is called as usual with the switch off; the presses are dropped rather than kept
    // for later.
    m.SuccessButton();
    m.LightButton();
    EXPECT_TRUE(recorder->played.empty());
}

TEST_F(VibrationManagerTest, ChangeVibroStoresSavesSwitchesHapticsAndRaisesItsEvent) {
    VibrationManager& m = StartManager();
    int events = 0;
    auto sub = VibrationManager::OnChangeVibro.Subscribe([&] { ++events; });
    // Each call flips the switch, 1 to 0 and then back to 1, and raises one event, which gives 2
    // at the end.
    m.ChangeVibro();
    EXPECT_EQ(m.onVibro, 0);
    EXPECT_EQ(store->GetInt("Vibro", -1), 0);
    EXPECT_EQ(store->SaveCalls(), 1);
    EXPECT_FALSE(recorder->enabled());
    m.ChangeVibro();
    EXPECT_EQ(m.onVibro, 1);
    EXPECT_TRUE(recorder->enabled());
    EXPECT_EQ(events, 2);
}

TEST_F(VibrationManagerTest, AStoredValueOtherThanOneCountsAsOffAndTheNextChangeTurnsItOn) {
    // 7 is neither on nor off. It reads as off, and the next change writes 1 instead of counting
    // on from 7.
    store->SetInt("Vibro", 7);
    VibrationManager& m = StartManager();
    EXPECT_FALSE(recorder->enabled());
    m.ChangeVibro();
    EXPECT_EQ(m.onVibro, 1);
    EXPECT_TRUE(recorder->enabled());
}

TEST_F(VibrationManagerTest, TheLastManagerCreatedIsTheInstance) {
    StartManager();
    // No frame is run after this, so the instance is replaced as soon as the component is added,
    // while the first manager is still in the scene.
    auto& second = engine.scene().CreateObject("Second")->AddComponent<VibrationManager>();
    EXPECT_EQ(VibrationManager::Instance(), &second);
}

}  // namespace
}  // namespace vm
