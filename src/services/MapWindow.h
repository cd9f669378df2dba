#pragma once
// MapWindow: the partner-game quests tab (window kind ProgressMap). Only what the tab bar's
// badge reads is declared yet; the cross-promotion issue builds the rest (OrviaQuest rows, the
// install check, the timed quests).

#include "core/SingleInstance.h"
#include "platform/engine/Event.h"
#include "ui/Window.h"

namespace vm {

class MapWindow : public Window, public KeepLastInstance<MapWindow> {
  public:
    // Raised after any partner-quest claim.
    static inline Event<> OnQuestClaimed;

    void Awake() override;
    // Some partner quest is complete and waits to be claimed.
    bool CheckMensen() const;
};

}  // namespace vm
