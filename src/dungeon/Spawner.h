#pragma once
// Spawner: the flat area of a fighting room in which the room's enemies are created when the
// room is set up, and over which they patrol. Which enemies: the level's hand-set list
// (HandSetting), the first-levels list of its room number (isUnboarding, levels 3 and 4), or
// an ordinary group that grows with the level. Draws use the general random source.

#include "enemies/EnemyType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/physics/Bounds.h"

#include <functional>
#include <vector>

namespace vm {

class Enemy;
class RoomDung;

class Spawner : public Component {
  public:
    // Creates one enemy of `type` at `position` as a child of `spawner`'s object and returns its
    // Enemy. The default copies the kind's template of the game data center's enemy asset,
    // else (no asset or template: tools and tests) makes a bare object with an Enemy.
    using EnemyFactory = std::function<Enemy*(EnemyType, Spawner&, const Vec3&)>;
    static inline EnemyFactory enemyFactory;
    static Enemy* CreateEnemy(EnemyType type, Spawner& spawner, const Vec3& position);

    // Takes the area's bounds, finds the room (the RoomDung on the parent), spawns the group.
    void InitSpawner();
    // The same, spawning exactly `newEnemies`.
    void InitSpawner(const std::vector<EnemyType>& newEnemies);
    void SpawnEnemies();
    void SpawnEnemies(const std::vector<EnemyType>& enemyTypes);
    // A random point of the area: x and z uniform within the bounds, y = 0.
    Vec3 GetPatrolPoint() const;
    // Every enemy of the room dead (true for none).
    bool CheckAllDeath() const;
    void OnAgroSpawner();

    // The group an ordinary/hand-set/first-levels spawner makes on level `lvl` (draws from
    // the general source where the rules draw).
    std::vector<EnemyType> ChooseGroup(int lvl) const;
    static std::vector<EnemyType> GetListEnemies(int lvl);
    static std::vector<EnemyType> GetListEnemiesUnboarding3Lvl(int numberRoom);
    static std::vector<EnemyType> GetListEnemiesUnboarding4Lvl(int numberRoom);
    static std::vector<EnemyType> OrdinaryGroup(int lvl);

    Ref<RoomDung> roomDung;
    std::vector<EnemyType> enemies;  // the fixed list last spawned
    // The spawn and patrol area on the floor: its axis-aligned box (world units). The module
    // gives it as a rectangle around the spawner; `bounds` is taken from it at set-up.
    Vec3 areaSize{6.0f, 0.0f, 6.0f};
    Bounds bounds;
    bool HandSetting = false;
    bool isUnboarding = false;
    int roomNumber = 0;

  private:
    void TakeBounds();
    void SpawnOne(EnemyType type, int lvl);
};

}  // namespace vm
