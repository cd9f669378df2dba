#pragma once
// MapWindow: the partner-game quests tab (window kind ProgressMap). Its rows (OrviaQuest) are
// checked, in list order, at every tab press, whenever the highest opened level rises and when
// the tab opens: the download quest completes once the partner game is installed (the moment
// kept in "timeDownloadOrvia"), the others a set time after that. The tab bar shows its badge
// while some row waits to be claimed (CheckMensen).
//
// The last one created is the Instance.

#include "core/Savable.h"
#include "core/SingleInstance.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "services/OrviaQuest.h"
#include "ui/Window.h"

#include <vector>

namespace vm {

class MapWindow : public Window, public KeepLastInstance<MapWindow> {
  public:
    // Raised after any partner-quest claim (the tab bar's badge follows it).
    static inline Event<>& OnQuestClaimed = OrviaQuest::OnClaim;

    std::vector<Ref<OrviaQuest>> quests;
    SavableLong timeDownloadOrvia{"timeDownloadOrvia"};

    void Awake() override;
    void Start() override { Init(); }
    void Init();
    void ShowWindow() override;
    using Window::ShowWindow;
    void CheckQuest();
    // Some partner quest is complete and waits to be claimed.
    bool CheckMensen() const;

  private:
    SubscriptionSet subscriptions_;
};

}  // namespace vm
