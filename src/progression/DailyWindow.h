#pragma once
// DailyWindow: the daily quests screen (only what the quest manager calls is declared here yet).

#include "core/SingleInstance.h"
#include "platform/engine/Component.h"

namespace vm {

class DailyWindow : public Component, public KeepLastInstance<DailyWindow> {
  public:
    // Fills the rows from the quest manager's list, the all-daily quest on the first row.
    void Init();
    // Orders the rows Complete, Active, Claimed, the all-daily row on top.
    void SortItems();
};

}  // namespace vm
