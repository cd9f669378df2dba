#include "dungeon/ManagerDung.h"

#include "platform/input/InputSystem.h"

#include "core/GameDataCenter.h"
#include "dungeon/DungeonLinks.h"
#include "dungeon/LevelCatalogue.h"
#include "dungeon/RunScope.h"
#include "dungeon/layout/DungeonBuilder.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/store/Store.h"
#include "platform/tween/Tween.h"
#include "ui/MainWindow.h"
#include "ui/WindowManager.h"

#include <algorithm>

namespace vm {
namespace {

float WalletAmount(ResourceType type) {
    GameDataCenter* data = GameDataCenter::Instance();
    VM_CHECK_RETURN(data && data->resourceData, 0.0f, "ManagerDung: no wallet to read");
    return (*data->resourceData)[type];
}

std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

void ManagerDung::Awake() {
    RegisterInstance(this);
    if (!DungeonLinks::hero) DungeonLinks::WireGame();
    auto catalogue = LevelCatalogue::Load();
    if (catalogue) {
        dungs = std::move(catalogue.value());
    } else {
        Log::Error("level catalogue did not load:\n{}", catalogue.ErrorText());
    }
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
    MainWindow* mainWindow = MainWindow::Instance();
    if (mainWindow && mainWindow->mapLevels) mainWindow->mapLevels->InitItems(dungs);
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

void ManagerDung::GenerateDung() {
    setUpCall_.Kill();
    if (!BuildCurrent()) return;
    // Bound to the run: a dungeon left within the second is never set up.
    setUpCall_ =
        Tween::DelayedCall(1.0f, [this] { SetUpAfterBuild(); }).SetOwner(RunScope::Owner());
}

bool ManagerDung::GenerateDungNow() {
    setUpCall_.Kill();
    if (!BuildCurrent()) return false;
    SetUpAfterBuild();
    return true;
}

void ManagerDung::RestartDung() {
    if (WindowManager* windows = WindowManager::Instance())
        windows->OpenWindow(WindowType::LoadScreenInGame, true);
    GenerateDung();
}

void ManagerDung::DestroyDung() {
    setUpCall_.Kill();
    for (const Ref<DungeonBuilder>& b : {greenDungeon, redDungeon})
        if (DungeonBuilder* builder = b.Get()) builder->Destroy();
    RunScope::End();
}

void ManagerDung::CompleteLvl() {
    CalcStarsAfterComplete();
    IncreaseLvlDung();
}

int ManagerDung::StarsForShare(int currentRooms, int maxRooms) {
    // A dungeon with no counted room has nothing left undone.
    const float x = maxRooms > 0 ? float(currentRooms) / float(maxRooms) : 1.0f;
    if (x > 0.99f) return 3;
    if (x >= 0.75f) return 2;
    return 1;
}

int ManagerDung::CalcStarsAfterComplete() {
    const int stars = StarsForShare(GetCurrentRooms(), GetMaxCountRooms());
    if (currentDung) currentDung->SetStars(stars);
    return stars;
}

void ManagerDung::IncreaseLvlDung() {
    if (currentDung && currentDung->lvlnumber == lvl.Value() && lvl.Value() < kMaxLvl) {
        lvl.SetValue(lvl.Value() + 1);
        OnChangeLvl.Raise();
    }
    (void)Store::Get().Save();  // the unlock, stars and gold are on disk before it is announced
    OnCompleteLvl.Raise();
}

void ManagerDung::UpdateLastRoom(RoomDung* room) {
    if (room && room->roomType != RoomType::Corridor) lastRoom = room;
}

void ManagerDung::WorkTimer() {
    if (isWorkTimer) time += Time::DeltaTime();
}

float ManagerDung::GetCollectGold() const {
    return WalletAmount(ResourceType::Gold) - startValueGold;
}

float ManagerDung::GetCollectScroll() const {
    return WalletAmount(ResourceType::Scroll) - startValueScroll;
}

std::string ManagerDung::GetTime() const {
    return FormatRunTime(time);
}

std::string ManagerDung::FormatRunTime(float seconds) {
    const int s = int(seconds);  // truncated toward zero
    const int sec = s % 60;
    const int min = s / 60;
    return (s < 600 ? TwoDigits(min) : std::to_string(min)) + ":" + TwoDigits(sec);
}

namespace {
template <class Pred>
int CountRooms(const std::vector<Ref<RoomDung>>& rooms, Pred pred) {
    return int(std::count_if(rooms.begin(), rooms.end(),
                             [&](const Ref<RoomDung>& r) { return r && pred(*r); }));
}
}  // namespace

int ManagerDung::GetMaxCountRooms() const {
    return CountRooms(rooms, [](const RoomDung& r) { return r.roomType != RoomType::Corridor; }) -
           1;
}

int ManagerDung::GetCurrentRooms() const {
    return CountRooms(
               rooms,
               [](const RoomDung& r) { return r.roomType != RoomType::Corridor && r.isComplete; }) -
           1;
}

int ManagerDung::GetCurrentCountEnemies() const {
    return int(std::count_if(enemies.begin(), enemies.end(),
                             [](const Ref<Enemy>& e) { return e && e->isDeath; }));
}

int ManagerDung::GetMaxCountChest() const {
    return CountRooms(rooms, [](const RoomDung& r) { return r.roomType == RoomType::ChestRoom; });
}

int ManagerDung::GetCurrenChest() const {
    return CountRooms(
        rooms, [](const RoomDung& r) { return r.roomType == RoomType::ChestRoom && r.isComplete; });
}

void ManagerDung::OnDeveloperKey() {
    if (!enemies.empty() && enemies.front()) enemies.front()->attack = 10.0f;
}

}  // namespace vm
