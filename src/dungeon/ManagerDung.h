#pragma once
// ManagerDung: the one owner of levels and runs: the 30 levels, the persisted highest opened
// level, the level being played, the two level events, the run timer, the run's start values
// and the counters the in-run panel and the results screen read; and the dungeon of the run:
// its layout (two themed builders), the room graph (rooms, path, enemies, respawn room), the
// placement of the run's pickups and the level's completion.
//
// Lifetime: one per main scene, alive until the game quits; the last one created is
// ManagerDung::Instance(). Records in `dungs` are shared and live as long as the manager.

#include "core/Savable.h"
#include "core/SingleInstance.h"
#include "dungeon/Dung.h"
#include "dungeon/DungeonGeneration.h"
#include "dungeon/PickupPlacement.h"
#include "dungeon/RoomDung.h"
#include "dungeon/RunCounters.h"
#include "dungeon/RunSequence.h"
#include "dungeon/SnapFlowConfig.h"
#include "enemies/Enemy.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "progression/BonusType.h"
#include "progression/ItemInventory.h"

#include <string>
#include <vector>

namespace vm {

class DungeonBuilder;

class ManagerDung : public Component, public KeepLastInstance<ManagerDung> {
  public:
    static constexpr int kMaxLvl = 30;
    // The store key of the highest opened level.
    static constexpr const char* kOpenedKey = "OpennedLevelDung";

    // Raised on every level completion, replays included.
    static inline Event<> OnCompleteLvl;
    // Raised when the highest opened level goes up.
    static inline Event<> OnChangeLvl;
    // Raised at the end of a run's start, once the timer, the hero and the camera are set.
    static inline Event<> OnRunStarted;
    // Raised with the level when a run could not start because its level cannot be built; the
    // game is back on its way to the menu by then.
    static inline Event<int> OnRunFailed;

    // Binds the catalogue from content/config/levels.json, registers, and selects the highest
    // opened level. A stored highest level outside 1..30 is clamped (and rewritten) with a
    // warning. A catalogue that fails to load is logged and leaves `dungs` empty.
    void Awake() override;
    // Hands the catalogue to the level map of the main window.
    void Start() override;
    void Update() override;

    // ---- level questions
    // The level selected or being played; 0 when the catalogue did not load.
    int GetCurrentLvl() const;
    // The highest opened level, 1..30.
    int GetMaxOpenedLvl();
    // The same two questions asked of the registered manager, for everything that plays a run:
    // 1 without a manager (tools and tests that build no main scene).
    static int CurrentLvl();
    static int MaxOpenedLvl();
    void SetCurrentDung(DungPtr dung) { currentDung = std::move(dung); }

    // ---- the run (see RunSequence.h for the order of each step)
    // Makes `lvl` current and lays it out behind the in-game loading screen; false (logged) for
    // a level outside the catalogue.
    bool StartLevelRun(int lvl) { return run_.Begin(lvl); }
    // The loading screen's OnFinishLoadForGame: the run starts.
    void StartRun() { run_.Start(); }
    // The finish room was reached: the level is completed and the hero leaves it.
    void FinishRun() { run_.Finish(); }

    // ---- level flow
    // Lays out currentDung with its theme's builder, seed and graph (levels 6-10, 16-20 and
    // 26-30 green, the others red); one second later InitRooms and the pickups' placement.
    // False (logged) when the level cannot be laid out.
    bool GenerateDung();
    // The same build without the delay, for tools and tests: layout, InitRooms, placement.
    bool GenerateDungNow();
    // The room graph of the freshly built dungeon: rooms, set-up, links, path, enemies.
    void InitRooms() { generation_.InitRooms(); }
    // The first SpawnRoom in `rooms`, or null.
    RoomDung* GetSpawnRoom() const { return generation_.GetSpawnRoom(); }
    // The depth-first walk over `neigbours` in door order from `room` (path holds the spawn).
    void FindFinish(RoomDung* room) { generation_.FindFinish(room); }
    void InitEnemy(RoomDung* room) { generation_.InitEnemy(room); }
    // Opens the in-game loading screen for a run, then lays the level out.
    void RestartDung();
    // Destroys the dungeon the builder placed and ends the run's scope (everything the run
    // started: rooms, pickups, projectiles, delayed calls).
    void DestroyDung();
    // Stars, then IncreaseLvlDung.
    void CompleteLvl();
    // 3 stars above 0.99 of the rooms cleared, 2 from 0.75, else 1; stored as the level's best.
    int CalcStarsAfterComplete();
    static int StarsForShare(int currentRooms, int maxRooms) {
        return RunCounters::StarsForShare(currentRooms, maxRooms);
    }
    // After a level is completed: opens the next level when the completed one was the highest
    // opened (below 30), raising OnChangeLvl; then always raises OnCompleteLvl. `currentDung`
    // stays on the completed level.
    void IncreaseLvlDung();
    // The respawn point follows completed rooms; corridors are ignored.
    void UpdateLastRoom(RoomDung* room);

    // ---- timer and gains
    void EnableTimer(bool isOn) { isWorkTimer = isOn; }
    void ResetTimer() { time = 0.0f; }
    // The per-frame advance: adds the frame's game time while the timer runs.
    void WorkTimer();
    void SetStartGold(float value) { startValueGold = value; }
    void SetStartScroll(float value) { startValueScroll = value; }
    // Wallet amount now minus the start value; negative when the player spent during the run.
    float GetCollectGold() const { return counters_.GetCollectGold(); }
    float GetCollectScroll() const { return counters_.GetCollectScroll(); }
    // The run time as "mm:ss" (see RunCounters::FormatRunTime).
    std::string GetTime() const { return FormatRunTime(time); }
    static std::string FormatRunTime(float seconds) { return RunCounters::FormatRunTime(seconds); }

    // ---- run counters, computed from the current dungeon (see RunCounters.h)
    int GetMaxCountRooms() const { return counters_.GetMaxCountRooms(); }
    int GetCurrentRooms() const { return counters_.GetCurrentRooms(); }
    int GetMaxCountEnemies() const { return int(enemies.size()); }
    int GetCurrentCountEnemies() const { return counters_.GetCurrentCountEnemies(); }
    int GetMaxCountChest() const { return counters_.GetMaxCountChest(); }
    int GetCurrenChest() const { return counters_.GetCurrenChest(); }
    // The bonuses placed in this dungeon (a walk without the planned room, or a Spear without
    // a corridor, places fewer than tempListBonus lists; the counter must be fillable).
    int GetMaxBonuses() const { return placedBonuses; }
    int GetTakeBonuses() const { return takedBonuses; }

    // Developer aid: the first enemy of the run hits for 10.
    void OnDeveloperKey();
    // Developer aids: build level testCount+1 without setting it up; rebuild with a new seed.
    void Test();
    void GenerateTestDunge(int step);

    // ---- pickups (one placement per dungeon, after InitRooms; see PickupPlacement.h)
    void SpawnBonusUnboarding() { placement_.SpawnBonusUnboarding(); }
    void SpawnBonuses() { placement_.SpawnBonuses(); }
    void SpawnItem() { placement_.SpawnItem(); }
    void SpawnBonus(RoomDung* room, BonusType type) { placement_.SpawnBonus(room, type); }
    void SpawnEquip(RoomDung* room, ItemInventoryType type) { placement_.SpawnEquip(room, type); }
    static bool UnboardingPlan(int lvl, BonusType& kind, int& pathIndex) {
        return PickupPlacement::UnboardingPlan(lvl, kind, pathIndex);
    }
    static bool IsEquipped(ItemInventoryType type) { return PickupPlacement::IsEquipped(type); }

    // One line for tools: level, theme, graph, seed, and the walk as room letters (S spawn,
    // F finish, 2 simple, C corridor, T trap, B chest, E trap with enemies).
    std::string DescribePath() const { return generation_.DescribePath(); }
    // The middle of the built dungeon's floor and its largest extent (x or z), for a camera.
    bool DungeonExtent(Vec3& centre, float& size) const {
        return generation_.DungeonExtent(centre, size);
    }

    // ---- the builders and graphs
    // The builder of a level's theme: green for 6-10, 16-20, 26-30, red otherwise.
    static bool IsGreenLevel(int lvl) { return DungeonGeneration::IsGreenLevel(lvl); }
    DungeonBuilder* BuilderFor(int lvl) const { return generation_.BuilderFor(lvl); }
    // Loads snapFlowConfig and both module sets and makes the two builders (children of the
    // manager's object) if they are missing; false with the errors logged.
    bool EnsureBuilders() { return generation_.EnsureBuilders(); }

    SavableInt lvl{kOpenedKey, 1};
    std::vector<DungPtr> dungs;
    DungPtr currentDung;
    float time = 0.0f;  // seconds of game time
    bool isWorkTimer = false;
    float startValueGold = 0.0f;
    float startValueScroll = 0.0f;
    int takedBonuses = 0;

    // The generated dungeon: every room, the rooms in visiting order, the enemies of the walked
    // rooms, and the respawn room.
    std::vector<Ref<RoomDung>> rooms;
    std::vector<Ref<RoomDung>> path;
    std::vector<Ref<Enemy>> enemies;
    Ref<RoomDung> lastRoom;
    // The bonus kinds and room indexes drawn for the run's bonus pickups.
    std::vector<BonusType> tempListBonus;
    std::vector<int> tempListRooms;
    int placedBonuses = 0;  // bonus pickups placed since the last placement began
    int testCount = 0;

    SnapFlowConfig snapFlowConfig;
    Ref<DungeonBuilder> greenDungeon, redDungeon;
    Ref<DungeonBuilder> dungeon;  // the builder of the current level
    // Templates of the pickups ("hazards/BonusPickup" and "hazards/EquipPickup" unless set);
    // without one a bare object with the pickup component is placed.
    PrefabPtr bonusTemplate, equipTemplate;

  private:
    void ClampStoredLvl();

    TweenHandle setUpCall_;
    RunSequence run_{*this};
    DungeonGeneration generation_{*this};
    PickupPlacement placement_{*this};
    RunCounters counters_{*this};
    Subscription finishLoad_;
};

// The way into a run from anywhere (the map's buttons, the first start, tools and tests): the
// registered manager's StartLevelRun; false (logged) without a manager.
bool StartLevelRun(int lvl);

}  // namespace vm
