/*
 * Forwards each haptic preset to the haptics service and keeps the player's switch in three places
 * in step: onVibro, the store and the service. Start loads the switch and ChangeVibro flips it;
 * both apply it through ChangeVibration.
 */
#include "services/VibrationManager.h"

#include "platform/store/Store.h"

namespace vm {

void VibrationManager::Awake() {
    RegisterInstance(this);
}

void VibrationManager::Start() {
    IKeyValueStore& store = Store::Get();
    onVibro = store.GetInt(kVibroKey, 1);
    store.SetInt(kVibroKey, onVibro);
    ChangeVibration(onVibro == 1);
}

void VibrationManager::LightButton() {
    hapticReceiver().Play(HapticPreset::Light);
}
void VibrationManager::MediumButton() {
    hapticReceiver().Play(HapticPreset::Medium);
}
void VibrationManager::HeavyButton() {
    hapticReceiver().Play(HapticPreset::Heavy);
}
void VibrationManager::SelectionButton() {
    hapticReceiver().Play(HapticPreset::Selection);
}
void VibrationManager::SuccessButton() {
    hapticReceiver().Play(HapticPreset::Success);
}

void VibrationManager::TurnHapticsOn() {
    hapticReceiver().SetEnabled(true);
}
void VibrationManager::TurnHapticsOff() {
    hapticReceiver().SetEnabled(false);
}

void VibrationManager::ChangeVibration(bool isOn) {
    if (isOn)
        TurnHapticsOn();
    else
        TurnHapticsOff();
}

void VibrationManager::ChangeVibro() {
    // 0 becomes 1 and 1 becomes 0; a stray stored value such as 5 counts as off and so becomes 1.
    onVibro = onVibro != 1 ? 1 : 0;
    Store::Get().SetInt(kVibroKey, onVibro);
    (void)Store::Get().Save();
    ChangeVibration(onVibro == 1);
    // Raised last, so listeners find the new value already stored and applied.
    OnChangeVibro.Raise();
}

}  // namespace vm
