/*
 * Checks the switch that mutes haptics, the handover of the global service, and the rumble values
 * of the controller backend. A recorder that lists what it played takes the place of real
 * hardware.
 */
#include "platform/services/haptics/ControllerHaptics.h"
#include "platform/services/haptics/Haptics.h"
#include "platform/services/haptics/HapticsRecorder.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

TEST(Haptics, TheGlobalSwitchSilencesEveryPresetUntilItIsOnAgain) {
    HapticsRecorder recorder;
    EXPECT_TRUE(recorder.enabled());
    recorder.Play(HapticPreset::Light);
    recorder.SetEnabled(false);
    recorder.Play(HapticPreset::Success);
    recorder.Play(HapticPreset::Heavy);
    recorder.SetEnabled(true);
    recorder.Play(HapticPreset::Selection);
    EXPECT_EQ(recorder.played,
              (std::vector<HapticPreset>{HapticPreset::Light, HapticPreset::Selection}));
}

TEST(Haptics, AnInstalledServiceIsTheOneReachedUntilItIsTakenBack) {
    // The raw pointer is kept just to compare identities; ownership passes to Install and comes
    // back in `taken`.
    auto* recorder = new HapticsRecorder;
    // Install returns the service it replaces, and null here means none had been installed.
    EXPECT_EQ(Haptics::Install(std::unique_ptr<IHaptics>(recorder)), nullptr);
    EXPECT_EQ(&Haptics::Get(), recorder);
    auto taken = Haptics::Install(nullptr);
    EXPECT_EQ(taken.get(), recorder);
    // With nothing installed, Get falls back to the controller backend instead of failing.
    EXPECT_NE(dynamic_cast<ControllerHaptics*>(&Haptics::Get()), nullptr);
}

TEST(Haptics, TheDesktopBackendWithoutAControllerDoesNothingAndEveryPresetHasARumble) {
    ControllerHaptics desktop;
    for (HapticPreset p : {HapticPreset::Light, HapticPreset::Medium, HapticPreset::Heavy,
                           HapticPreset::Selection, HapticPreset::Success}) {
        desktop.Play(p);  // no controller in a test run: must simply return
        EXPECT_GT(ControllerHaptics::RumbleOf(p).milliseconds, 0u);
    }
    // Comparing the two ends keeps the presets distinguishable without fixing exact strengths.
    EXPECT_LT(ControllerHaptics::RumbleOf(HapticPreset::Light).high,
              ControllerHaptics::RumbleOf(HapticPreset::Heavy).high);
}

}  // namespace
}  // namespace vm
