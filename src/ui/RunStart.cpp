/*
 * Turns a level number into a running dungeon, then covers for absent screens once loading is
 * done. StartLevelRun makes its checks before it changes anything, then sets the current level, so
 * that GenerateDung at the end works on it. RunStartStandIns waits for the loading screen's finish
 * event and reads the level back from the same ManagerDung.
 */
#include "ui/RunStart.h"

#include "dungeon/ManagerDung.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/services/Analytics.h"
#include "player/CameraController.h"
#include "player/PlayerMoveController.h"
#include "progression/SkillPanel.h"
#include "tutorial/Tutor.h"
#include "ui/LoadScreenInGame.h"
#include "ui/MainWindow.h"
#include "ui/WindowManager.h"

namespace vm {

bool StartLevelRun(int lvl) {
    ManagerDung* manager = ManagerDung::Instance();
    VM_CHECK_RETURN(manager, false, "StartLevelRun: no dungeon manager");
    // Levels count from 1 and the catalogue from 0, so level 1 is dungs[0] and with 20 entries
    // level 20 is the last one accepted. The lower bound is tested first, which keeps a negative
    // number out of the cast to size_t.
    VM_CHECK_RETURN(lvl >= 1 && std::size_t(lvl) <= manager->dungs.size(), false,
                    "StartLevelRun: no level {} in the catalogue", lvl);
    manager->SetCurrentDung(manager->dungs[std::size_t(lvl - 1)]);
    const bool first = lvl == manager->GetMaxOpenedLvl();
    Analytics::Instance().LogEvent(first ? "Level_Start" : "Level_Replay", {{"Level", lvl}});
    if (CameraController* camera = CameraController::Instance()) camera->OnMoveCam();
    if (WindowManager* windows = WindowManager::Instance())
        windows->OpenWindow(WindowType::LoadScreenInGame, true);
    manager->GenerateDung();
    return true;
}

void RunStartStandIns::Start() {
    // Subscribed after the hero's own start of the run, so this runs once the hero is placed.
    finishLoad_ = LoadScreenInGame::OnFinishLoadForGame().Subscribe([this] { OnRunStarted(); });
}

void RunStartStandIns::OnRunStarted() {
    ManagerDung* manager = ManagerDung::Instance();
    // Without a manager the level counts as 0, which matches no tutorial level and fails the lvl >
    // 1 test below.
    const int lvl = manager ? manager->GetCurrentLvl() : 0;
    const bool tutorialLevel = lvl == 1 || lvl == 7 || lvl == 14;
    if (tutorialLevel && !Tutor::Instance())
        if (PlayerMoveController* mover = PlayerMoveController::Instance()) mover->OnMovingPlayer();
    if (!MainWindow::Instance()) {
        if (SkillPanel* panel = scene().FindObjectOfType<SkillPanel>(true)) panel->Show();
        if (GameObject* button = navigationButton.Get()) button->SetActive(lvl > 1);
    }
}

}  // namespace vm
