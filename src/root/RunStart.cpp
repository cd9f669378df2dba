#include "root/RunStart.h"

#include "core/Seam.h"
#include "core/TutorialMoments.h"
#include "dungeon/ManagerDung.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "player/PlayerMoveController.h"
#include "progression/SkillPanel.h"
#include "ui/MainWindow.h"

namespace vm {

bool StartLevelRun(int lvl) {
    ManagerDung* manager = ManagerDung::Instance();
    VM_CHECK_RETURN(manager, false, "StartLevelRun: no dungeon manager");
    return manager->StartLevelRun(lvl);
}

void RunStartStandIns::Start() {
    // After the run's own start, so the hero is placed and its control decided.
    runStarted_ = ManagerDung::OnRunStarted.Subscribe([this] { OnRunStarted(); });
}

void RunStartStandIns::OnRunStarted() {
    const int lvl = ManagerDung::CurrentLvl();
    const bool tutorialLevel = lvl == 1 || lvl == 7 || lvl == 14;
    if (tutorialLevel && !Seam<TutorialMoments>::Get())
        if (PlayerMoveController* mover = PlayerMoveController::Instance()) mover->OnMovingPlayer();
    if (!MainWindow::Instance()) {
        if (SkillPanel* panel = scene().FindObjectOfType<SkillPanel>(true)) panel->Show();
        // Decided anew for every run, so going from level 2 back to level 1 hides the button
        // again.
        if (GameObject* button = navigationButton.Get()) button->SetActive(lvl > 1);
    }
}

}  // namespace vm
