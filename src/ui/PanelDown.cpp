#include "ui/PanelDown.h"

namespace vm {

void PanelDown::OnMainMenu() {
    // TODO(PanelDown): the tutorial's return to the main tab (active look of button 2, main
    // window chosen).
}

void PanelDown::OnMainMenuAfterDamage() {
    // TODO(PanelDown): only if "Damage_Tutor" is 2 and the highest opened level is 4: store 3,
    // save, then FinishTutorDamage().
}

void PanelDown::OnMainMenuAfterInventory() {
    // TODO(PanelDown): only if "Inventory_Tutor" is 3 and the highest opened level is 5: store
    // 4, save, then FinishInventoryTutor().
}

}  // namespace vm
