#pragma once
// VibrationManager: plays the five haptic presets and owns the vibration switch.
//
// One in the main scene; every one created replaces the Instance (the last one wins).
// Start reads "Vibro" (int, 1 on, anything else off, default 1), writes it back without saving
// the store, and sets the haptics service's global switch from it. No event at start.
//
// The presets never read the switch: the haptics service's global switch silences them.

#include "core/SingleInstance.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/services/haptics/Haptics.h"

namespace vm {

class VibrationManager : public Component, public KeepLastInstance<VibrationManager> {
  public:
    static constexpr const char* kVibroKey = "Vibro";

    void Awake() override;
    void Start() override;

    // Light impact: pickups, the hero's attacks and skills.
    virtual void LightButton();
    // Medium impact: the hero's death, changing rooms, finishing a level.
    virtual void MediumButton();
    // Heavy impact: the boss's slam.
    virtual void HeavyButton();
    // Selection: free coins claimed.
    virtual void SelectionButton();
    // Success: upgrades, purchases, equipment buttons.
    virtual void SuccessButton();
    virtual void TurnHapticsOn();
    virtual void TurnHapticsOff();
    virtual void ChangeVibration(bool isOn);

    // Flips the switch (only 1 counts as on), stores it, saves, applies it, raises the event.
    void ChangeVibro();

    // The haptics service whose global switch this manager sets (looked up at each use, so
    // an installed replacement is always the one reached).
    IHaptics& hapticReceiver() const { return Haptics::Get(); }

    int onVibro = 1;

    static inline Event<> OnChangeVibro;
};

}  // namespace vm
