/*
 * Drives a run through Begin, Start and Finish by calling the manager, the hero, the camera and
 * the windows in a fixed order. Begin must have succeeded before Start, which reads its maximums
 * from the dungeon that was built. The hero, camera, windows and menu are each skipped when
 * absent.
 */
#include "dungeon/RunSequence.h"

#include "core/GameDataCenter.h"
#include "core/MenuShell.h"
#include "core/Seam.h"
#include "dungeon/ManagerDung.h"
#include "platform/engine/Log.h"
#include "platform/services/Analytics.h"
#include "player/CameraController.h"
#include "player/Player.h"
#include "ui/WindowManager.h"

namespace vm {

bool RunSequence::Begin(int lvl) {
    VM_CHECK_RETURN(lvl >= 1 && std::size_t(lvl) <= manager_.dungs.size(), false,
                    "StartLevelRun: no level {} in the catalogue", lvl);
    manager_.SetCurrentDung(manager_.dungs[std::size_t(lvl - 1)]);
    // The highest opened level counts as a start each time it is played, also on a retry; other
    // levels count as replays.
    const bool first = lvl == manager_.GetMaxOpenedLvl();
    Analytics::Instance().LogEvent(first ? "Level_Start" : "Level_Replay", {{"Level", lvl}});
    // Whatever is left of an earlier run goes first, whichever theme built it.
    manager_.DestroyDung();
    if (CameraController* camera = CameraController::Instance()) camera->OnMoveCam();
    WindowManager* windows = WindowManager::Instance();
    if (windows) windows->OpenWindow(WindowType::LoadScreenInGame, true);
    if (!manager_.GenerateDung()) {
        // Never an empty level: back to the menu, and whoever shows messages is told.
        Log::Error("level {} cannot be built; back to the menu", lvl);
        // Clears whatever the failed build left behind before the menu comes back. The level stays
        // the current one.
        manager_.DestroyDung();
        if (windows) windows->OpenWindow(WindowType::LoadScreenInGame, false);
        ManagerDung::OnRunFailed.Raise(lvl);
        return false;
    }
    return true;
}

void RunSequence::Start() {
    manager_.ResetTimer();
    manager_.EnableTimer(true);
    if (GameDataCenter* data = GameDataCenter::Instance(); data && data->resourceData) {
        // RunCounters subtracts these values from the wallet to get the gains, so they are taken
        // before the hero starts and can earn anything.
        manager_.SetStartGold((*data->resourceData)[ResourceType::Gold]);
        manager_.SetStartScroll((*data->resourceData)[ResourceType::Scroll]);
    }
    if (MenuShell* main = Seam<MenuShell>::Get()) {
        main->OnGameUI();
        main->InitStatisticPanel(
            float(manager_.GetMaxCountRooms()), float(manager_.GetMaxCountEnemies()),
            float(manager_.GetMaxBonuses()), float(manager_.GetMaxCountChest()));
    }
    if (Player* hero = Player::Instance()) hero->StartGame();
    if (CameraController* camera = CameraController::Instance()) camera->ResetNavigation();
    ManagerDung::OnRunStarted.Raise();
}

void RunSequence::Finish() {
    // The timer stops first, so CompleteLvl works with a time that no longer moves; the hero
    // leaves only after the level is completed.
    manager_.EnableTimer(false);
    manager_.CompleteLvl();
    if (Player* hero = Player::Instance()) hero->FinishDung();
}

}  // namespace vm
