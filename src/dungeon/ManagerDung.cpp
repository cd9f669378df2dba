/*
 * Keeps the level state around a run: loads the catalogue, holds the highest opened level in
 * range, times the run and records its result. Awake has to fill `dungs` before Start hands it to
 * the map. Layout and room set-up belong to generation_; setUpCall_ holds the delayed half of a
 * build, and a new build or DestroyDung cancels it first. Completion flows from the room counters
 * to stars, then to the unlock, the save and the events.
 */
#include "dungeon/ManagerDung.h"

#include "core/MenuShell.h"
#include "core/Seam.h"
#include "platform/input/InputSystem.h"

#include "core/GameDataCenter.h"
#include "core/RunScope.h"
#include "dungeon/LevelCatalogue.h"
#include "dungeon/MapLevels.h"
#include "dungeon/layout/DungeonBuilder.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/store/Store.h"
#include "platform/tween/Tween.h"
#include "ui/LoadScreenInGame.h"
#include "ui/WindowManager.h"

#include <algorithm>

namespace vm {

void ManagerDung::Awake() {
    RegisterInstance(this);
    // The only start of a run: the sequence sets the timer, the hero and the camera in order.
    finishLoad_ = LoadScreenInGame::OnFinishLoadForGame().Subscribe([this] {
        // An older manager stays subscribed after a newer one registers; this test lets just the
        // registered one start the run.
        if (Instance() == this) StartRun();
    });
    auto catalogue = LevelCatalogue::Load();
    if (catalogue) {
        dungs = std::move(catalogue.value());
    } else {
        Log::Error("level catalogue did not load:\n{}", catalogue.ErrorText());
    }
    // Has to come before the index below: a stored 0 becomes 1 and selects dungs[0] instead of
    // reaching for index -1.
    ClampStoredLvl();
    if (!dungs.empty()) currentDung = dungs[std::size_t(lvl.Value() - 1)];
}

void ManagerDung::ClampStoredLvl() {
    const int stored = lvl.Value();
    const int clamped = std::clamp(stored, 1, kMaxLvl);
    if (clamped == stored) return;
    Log::Warning("stored OpennedLevelDung {} is outside 1..{}; using {}", stored, kMaxLvl, clamped);
    lvl.SetValue(clamped);
}

void ManagerDung::Start() {
    MenuShell* mainWindow = Seam<MenuShell>::Get();
    if (mainWindow && mainWindow->LevelMap()) mainWindow->LevelMap()->InitItems(dungs);
}

void ManagerDung::Update() {
    WorkTimer();
    if (Input::GetKeyDown(KeyCode::Z)) OnDeveloperKey();
}

int ManagerDung::GetCurrentLvl() const {
    return currentDung ? currentDung->lvlnumber : 0;
}

int ManagerDung::GetMaxOpenedLvl() {
    return lvl.Value();
}

int ManagerDung::CurrentLvl() {
    ManagerDung* manager = Instance();
    return manager ? manager->GetCurrentLvl() : 1;
}

int ManagerDung::MaxOpenedLvl() {
    ManagerDung* manager = Instance();
    return manager ? manager->GetMaxOpenedLvl() : 1;
}

bool ManagerDung::GenerateDung() {
    // A set-up still pending from an earlier build would otherwise fire on the new dungeon.
    setUpCall_.Kill();
    if (!generation_.BuildCurrent()) return false;
    // Bound to the run: a dungeon left within the second is never set up.
    setUpCall_ = Tween::DelayedCall(1.0f, [this] {
                     generation_.SetUpAfterBuild();
                 }).SetOwner(RunScope::Owner());
    // True means the layout stands; the room graph and pickups follow a second later.
    return true;
}

bool ManagerDung::GenerateDungNow() {
    setUpCall_.Kill();
    if (!generation_.BuildCurrent()) return false;
    generation_.SetUpAfterBuild();
    return true;
}

void ManagerDung::RestartDung() {
    if (WindowManager* windows = WindowManager::Instance())
        windows->OpenWindow(WindowType::LoadScreenInGame, true);
    GenerateDung();
}

void ManagerDung::DestroyDung() {
    // Cancelled before the rooms go, so no delayed set-up runs on a destroyed dungeon.
    setUpCall_.Kill();
    for (const Ref<DungeonBuilder>& b : {greenDungeon, redDungeon})
        if (DungeonBuilder* builder = b.Get()) builder->Destroy();
    RunScope::End();
}

void ManagerDung::CompleteLvl() {
    // Stars go first because IncreaseLvlDung saves and announces the completion, and the map
    // buttons redraw on that event.
    CalcStarsAfterComplete();
    IncreaseLvlDung();
}

int ManagerDung::CalcStarsAfterComplete() {
    // With 9 of 10 rooms cleared the share is 0.9, which gives 2 stars.
    const int stars = StarsForShare(GetCurrentRooms(), GetMaxCountRooms());
    if (currentDung) currentDung->SetStars(stars);
    return stars;
}

void ManagerDung::IncreaseLvlDung() {
    // With level 7 the highest opened, completing 7 opens 8, while replaying 3 opens nothing. The
    // value is raised before the event so that listeners read the new one.
    if (currentDung && currentDung->lvlnumber == lvl.Value() && lvl.Value() < kMaxLvl) {
        lvl.SetValue(lvl.Value() + 1);
        OnChangeLvl.Raise();
    }
    (void)Store::Get().SaveNow();  // the unlock, stars and gold are on disk before it is announced
    OnCompleteLvl.Raise();
}

void ManagerDung::UpdateLastRoom(RoomDung* room) {
    if (room && room->roomType != RoomType::Corridor) lastRoom = room;
}

void ManagerDung::WorkTimer() {
    if (isWorkTimer) time += Time::DeltaTime();
}

void ManagerDung::OnDeveloperKey() {
    if (!enemies.empty() && enemies.front()) enemies.front()->attack = 10.0f;
}

void ManagerDung::Test() {
    DestroyDung();
    ++testCount;
    if (dungs.empty()) return;
    // The first call builds dungs[0]; counts past the end stay on the last level.
    currentDung = dungs[std::size_t(std::clamp(testCount, 1, int(dungs.size())) - 1)];
    generation_.BuildCurrent();
}

void ManagerDung::GenerateTestDunge(int step) {
    testCount += step;
    DungeonBuilder* builder = dungeon.Get();
    if (!builder) return;
    builder->SetSeed(testCount);
    builder->Build();
}

bool StartLevelRun(int lvl) {
    ManagerDung* manager = ManagerDung::Instance();
    VM_CHECK_RETURN(manager, false, "StartLevelRun: no dungeon manager");
    return manager->StartLevelRun(lvl);
}

}  // namespace vm
