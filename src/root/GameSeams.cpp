#include "root/GameSeams.h"

#include "core/AdRequestLinks.h"
#include "core/MenuShell.h"
#include "core/Seam.h"
#include "core/TutorialMoments.h"
#include "dungeon/ManagerDung.h"
#include "progression/QuestManager.h"
#include "tutorial/Tutor.h"
#include "ui/MainWindow.h"

namespace vm {
namespace {

// The ad window's links into the world: the quest manager and the level catalogue's event.
class WorldAdLinks final : public AdRequestLinks {
  public:
    void OnAdRequested() override {
        if (QuestManager* quests = QuestManager::Instance())
            quests->UpdateProgressQuest(QuestType::WatcherAD, 1.0f);
    }
    Event<>& MaxOpenedLevelRaised() override { return ManagerDung::OnChangeLvl; }
};

}  // namespace

void WireSeams() {
    static WorldAdLinks adLinks;
    Seam<AdRequestLinks>::Wire([]() -> AdRequestLinks* { return &adLinks; });
    Seam<TutorialMoments>::Wire([]() -> TutorialMoments* { return Tutor::Instance(); });
    Seam<MenuShell>::Wire([]() -> MenuShell* { return MainWindow::Instance(); });
}

}  // namespace vm
