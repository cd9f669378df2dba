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
#include "dungeon/RoomDung.h"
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

    // Raised on every level completion, replays included.
    static inline Event<> OnCompleteLvl;
    // Raised when the highest opened level goes up.
    static inline Event<> OnChangeLvl;
    // Raised at the end of a run's start, once the timer, the hero and the camera are set.
    static inline Event<> OnRunStarted;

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
    void GenerateDung();
    // The same build without the delay, for tools and tests: layout, InitRooms, placement.
    bool GenerateDungNow();
    // The room graph of the freshly built dungeon: rooms, set-up, links, path, enemies.
    void InitRooms();
    // The first SpawnRoom in `rooms`, or null.
    RoomDung* GetSpawnRoom() const;
    // The depth-first walk over `neigbours` in door order from `room` (path holds the spawn).
    void FindFinish(RoomDung* room);
    void InitEnemy(RoomDung* room);
    // Opens the in-game loading screen for a run, then lays the level out.
    void RestartDung();
    // Destroys the dungeon the builder placed and ends the run's scope (everything the run
    // started: rooms, pickups, projectiles, delayed calls).
    void DestroyDung();
    // Stars, then IncreaseLvlDung.
    void CompleteLvl();
    // 3 stars above 0.99 of the rooms cleared, 2 from 0.75, else 1; stored as the level's best.
    int CalcStarsAfterComplete();
    static int StarsForShare(int currentRooms, int maxRooms);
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
    float GetCollectGold() const;
    float GetCollectScroll() const;
    // The run time as "mm:ss" (minutes keep two digits below ten minutes): 75.9 s -> "01:15",
    // 605 s -> "10:05", 6000 s -> "100:00".
    std::string GetTime() const;
    static std::string FormatRunTime(float seconds);

    // ---- run counters, computed from the current dungeon; the spawn room is not counted
    int GetMaxCountRooms() const;
    int GetCurrentRooms() const;
    int GetMaxCountEnemies() const { return int(enemies.size()); }
    int GetCurrentCountEnemies() const;
    int GetMaxCountChest() const;
    int GetCurrenChest() const;
    int GetMaxBonuses() const { return int(tempListBonus.size()); }
    int GetTakeBonuses() const { return takedBonuses; }

    // Developer aid: the first enemy of the run hits for 10.
    void OnDeveloperKey();
    // Developer aids: build level testCount+1 without setting it up; rebuild with a new seed.
    void Test();
    void GenerateTestDunge(int step);

    // ---- pickups (one placement per dungeon, after InitRooms)
    void SpawnBonusUnboarding();
    void SpawnBonuses();
    void SpawnItem();
    // A pickup of `type` at a random spot of `room` (none when the room has no spot).
    void SpawnBonus(RoomDung* room, BonusType type);
    void SpawnEquip(RoomDung* room, ItemInventoryType type);
    // The kind table of levels 1-9 (level, kind, the path index or -1 for the first
    // SimpleRoom); false for levels without a pickup.
    static bool UnboardingPlan(int lvl, BonusType& kind, int& pathIndex);
    // Whether the item is equipped (its persisted equip state).
    static bool IsEquipped(ItemInventoryType type);

    // One line for tools: level, theme, graph, seed, and the walk as room letters (S spawn,
    // F finish, 2 simple, C corridor, T trap, B chest, E trap with enemies).
    std::string DescribePath() const;
    // The middle of the built dungeon's floor and its largest extent (x or z), for a camera.
    bool DungeonExtent(Vec3& centre, float& size) const;

    // ---- the builders and graphs
    // The builder of a level's theme: green for 6-10, 16-20, 26-30, red otherwise.
    static bool IsGreenLevel(int lvl);
    DungeonBuilder* BuilderFor(int lvl) const;
    // Loads snapFlowConfig and both module sets and makes the two builders (children of the
    // manager's object) if they are missing; false with the errors logged.
    bool EnsureBuilders();

    SavableInt lvl{"OpennedLevelDung", 1};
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
    int testCount = 0;

    SnapFlowConfig snapFlowConfig;
    Ref<DungeonBuilder> greenDungeon, redDungeon;
    Ref<DungeonBuilder> dungeon;  // the builder of the current level
    // Templates of the pickups ("pickups/bonus" and "pickups/equip" unless set); without one
    // a bare object with the pickup component is placed.
    PrefabPtr bonusTemplate, equipTemplate;

  private:
    void ClampStoredLvl();
    bool BuildCurrent();
    void SetUpAfterBuild();
    void PlaceInRoom(RoomDung* room, GameObject* pickup);

    TweenHandle setUpCall_;
    RunSequence run_{*this};
    Subscription finishLoad_;
};

}  // namespace vm
