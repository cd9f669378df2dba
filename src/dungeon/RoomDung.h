#pragma once
// RoomDung: one room of a generated dungeon. Placed by the layout kit with its parts, set up
// one second after the build (InitRoom), completed once (ChangeRoom) in one of four ways: the
// hero enters it with nothing to do, its last enemy dies, its chest closes, its floor button
// is pressed. Completion pays the room reward, changes the looks, opens the gates and moves
// the respawn point. Rooms are children of the run's root and go with the dungeon.

#include "dungeon/RoomType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"

#include <vector>

namespace vm {

class Chest;
class Collectable;
class Door;
class Enemy;
class Fantain;
class Obstacle;
class ObstacleButton;
class Spawner;
class StatisticUIItem;
class Wall;

class RoomDung : public Component {
  public:
    // ---- set-up (the room graph)
    void InitRoom();
    // Appends the room of every linked door's partner to `neigbours` (one entry per door).
    void FindNeightbour();

    // ---- the hero in the room's trigger volume (nothing before isInitializated)
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDestroy() override;

    // ---- completion
    void ChangeRoom();
    void ChangeRoomAfterFight();
    void ChangeRoomWithDelay();
    // The room's dropped coins fly to the hero, 0.05 s apart.
    void TakeReward();
    // AddResForRoom + Balance.AdditiveRoomGold(level) Gold; a corridor pays nothing.
    void AddReward();
    // The gain as a floating number over the hero.
    void ShowNumbers(float value);
    void OpenDoor();
    // Sets isComplete only (no reward, no effects).
    void CompleteRoom() { isComplete = true; }

    // The gold a completion pays on `lvl` (0 for a corridor).
    float RewardGold(int lvl) const;
    bool HasEnemies() const { return !enemies.empty(); }
    // Enemies of the room not dead.
    int CountAlive() const;

    RoomType roomType = RoomType::SimpleRoom;
    std::vector<Ref<Enemy>> enemies;
    Ref<ObstacleButton> obstacleButton;
    Ref<Fantain> fantain;
    Ref<Chest> chest;
    std::vector<Ref<GameObject>> goodObj;  // shown once completed
    std::vector<Ref<GameObject>> badObj;   // shown until completed
    std::vector<Ref<GameObject>> floor;    // alternative floors; one of the first two is shown
    std::vector<Vec3> posesBonus;          // pickup spots, local to the room
    std::vector<Ref<Wall>> walls;
    std::vector<Ref<Door>> doors;
    std::vector<Ref<RoomDung>> neigbours;
    std::vector<Ref<Obstacle>> obstacles;
    bool isComplete = false;  // the room has been cleared
    Ref<Spawner> spawner;
    std::vector<Ref<Collectable>> coinsActive;
    bool isInitializated = false;

    // Raised after a completion.
    Event<> OnComplete;
    // The in-run panel's room counter (set by the panel); +1 per completed room.
    static inline Ref<StatisticUIItem> roomCounter;

  private:
    void WakeEnemies(bool agro);

    std::vector<Subscription> subscriptions_;
};

}  // namespace vm
