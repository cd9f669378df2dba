#pragma once
// BonusPanel: the run screen's row of bonus slots, one per active bonus, in display order.
// When every slot is busy a new bonus still works but shows nothing. Last one created is
// Instance().

#include "core/SingleInstance.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "progression/BonusUIItem.h"

#include <vector>

namespace vm {

class BonusPanel : public Component, public KeepLastInstance<BonusPanel> {
  public:
    static constexpr int kSlots = 4;

    std::vector<Ref<BonusUIItem>> bonusItems;

    void Awake() override { RegisterInstance(this); }

    // The first free slot shows `type` (the spear's slot moves to the front).
    void TakeBonus(BonusType type);
    // The first slot showing `type` is cleared.
    void RemoveBonus(BonusType type);
    void ResetPanel();
};

}  // namespace vm
