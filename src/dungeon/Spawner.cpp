/*
 * Chooses enemy types for the current level and creates them at random points of a flat box around
 * the spawner. InitSpawner comes first: it sets the bounds and finds the room on the parent, which
 * spawning, patrol points and the death check rely on. Created enemies are listed in the room, not
 * in the spawner, so CheckAllDeath and OnAgroSpawner act on everything in the room's list,
 * whichever spawner put it there.
 */
#include "dungeon/Spawner.h"

#include "core/GameDataCenter.h"
#include "dungeon/ManagerDung.h"
#include "dungeon/RoomDung.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"

namespace vm {

using ET = EnemyType;

Enemy* Spawner::CreateEnemy(EnemyType type, Spawner& spawner, const Vec3& position) {
    // A set factory replaces the whole default path, template lookup included.
    if (enemyFactory) return enemyFactory(type, spawner, position);
    Scene& scene = spawner.scene();
    GameObject* parent = &spawner.gameObject();
    GameObject* object = nullptr;
    // The kind's template from the enemy asset; without one (tools, tests) a bare enemy.
    GameDataCenter* data = GameDataCenter::Instance();
    if (data && data->enemyData)
        if (PrefabPtr t = PrefabLibrary::Global().Find(data->enemyData->GetItem(type).modelEnemy))
            object = scene.Instantiate(t, position, IdentityQuat(), parent);
    if (!object) {
        object = scene.CreateObject(std::string(EnumName(type)), parent);
        object->SetPosition(position);
    }
    Enemy* enemy = object->GetComponent<Enemy>();
    // A template without an Enemy gets one here, so the default path returns a usable component
    // either way. The type is written afterwards and overrides whatever the template carried.
    if (!enemy) enemy = &object->AddComponent<Enemy>();
    enemy->enemyType = type;
    return enemy;
}

void Spawner::TakeBounds() {
    const Vec3 c = gameObject().position();
    // The second vector holds half sizes: an areaSize.x of 6 around x = 10 spans 7 to 13. Height
    // is flattened to 0, so the spawner's own y does not matter.
    bounds = Bounds{Vec3(c.x, 0.0f, c.z), Vec3(areaSize.x * 0.5f, 0.0f, areaSize.z * 0.5f)};
    GameObject* parent = gameObject().parent();
    roomDung = parent ? parent->GetComponent<RoomDung>() : nullptr;
}

void Spawner::InitSpawner() {
    TakeBounds();
    SpawnEnemies();
}

void Spawner::InitSpawner(const std::vector<EnemyType>& newEnemies) {
    TakeBounds();
    SpawnEnemies(newEnemies);
}

std::vector<EnemyType> Spawner::ChooseGroup(int lvl) const {
    // The first-levels flag wins over HandSetting when both are set. On levels other than 3 and 4
    // it yields an empty group, so nothing is spawned.
    if (isUnboarding) {
        if (lvl == 3) return GetListEnemiesUnboarding3Lvl(roomNumber);
        if (lvl == 4) return GetListEnemiesUnboarding4Lvl(roomNumber);
        return {};
    }
    if (HandSetting) return GetListEnemies(lvl);
    return OrdinaryGroup(lvl);
}

std::vector<EnemyType> Spawner::OrdinaryGroup(int lvl) {
    if (lvl >= 13) {
        // The upper bound is exclusive, so d runs from 1 to 100. d < 30 holds for 29 values: a
        // third enemy comes in 29% of draws, shaman or warrior with equal chance.
        const int d = Random::Range(1, 101);
        std::vector<ET> g{ET::OrcArcher, ET::OrcPeon};
        if (d < 30) g.push_back(Random::Range(0, 2) == 0 ? ET::OrcShaman : ET::OrcWarrior);
        return g;
    }
    if (lvl >= 8) {
        const int d = Random::Range(1, 101);
        std::vector<ET> g{ET::OrcArcher, ET::OrcPeon};
        // 19 of the 100 values pass, so a shaman joins in 19% of draws.
        if (d < 20) g.push_back(ET::OrcShaman);
        return g;
    }
    if (lvl >= 4) {
        const int d = Random::Range(1, 101);
        // Two enemies in 59% of draws, one in the other 41%.
        const int count = d < 60 ? 2 : 1;
        std::vector<ET> g;
        for (int i = 0; i < count; ++i) {
            // After an archer the second is fixed to a peon without a draw, so a pair never has
            // two archers; two peons can occur. g[0] exists here because the first pass has
            // already pushed it.
            if (i == 1 && g[0] == ET::OrcArcher)
                g.push_back(ET::OrcPeon);
            else
                g.push_back(Random::Range(0, 2) == 0 ? ET::OrcArcher : ET::OrcPeon);
        }
        return g;
    }
    return {ET::OrcPeon};
}

void Spawner::SpawnEnemies() {
    const int lvl = ManagerDung::CurrentLvl();
    const std::vector<EnemyType> group = ChooseGroup(lvl);
    if (isUnboarding || HandSetting) {
        SpawnEnemies(group);  // fixed lists are remembered
        return;
    }
    // An ordinary group is drawn anew on each call and leaves `enemies` untouched.
    for (EnemyType type : group) SpawnOne(type, lvl);
}

void Spawner::SpawnEnemies(const std::vector<EnemyType>& enemyTypes) {
    enemies = enemyTypes;
    const int lvl = ManagerDung::CurrentLvl();
    for (EnemyType type : enemyTypes) SpawnOne(type, lvl);
}

void Spawner::SpawnOne(EnemyType type, int lvl) {
    Enemy* enemy = CreateEnemy(type, *this, GetPatrolPoint());
    if (!enemy) return;
    // The enemy is initialised before the room lists it, so code walking the list does not meet a
    // half-set one. Without a room it is still created but stays unlisted, and CheckAllDeath does
    // not see it.
    enemy->InitEnemy(lvl, this);
    if (RoomDung* room = roomDung.Get()) room->enemies.push_back(enemy);
}

Vec3 Spawner::GetPatrolPoint() const {
    const Vec3 lo = bounds.min(), hi = bounds.max();
    return {Random::Range(lo.x, hi.x), 0.0f, Random::Range(lo.z, hi.z)};
}

bool Spawner::CheckAllDeath() const {
    RoomDung* room = roomDung.Get();
    // No room, an empty list and references that no longer resolve all count as dead, so such
    // entries cannot keep the answer false.
    if (!room) return true;
    for (const Ref<Enemy>& e : room->enemies)
        if (e && !e->isDeath) return false;
    return true;
}

void Spawner::OnAgroSpawner() {
    if (RoomDung* room = roomDung.Get())
        for (const Ref<Enemy>& e : room->enemies)
            if (e && !e->isDeath) e->OnAgro();
}

std::vector<EnemyType> Spawner::GetListEnemies(int lvl) {
    switch (lvl) {
        case 2:
            return {ET::OrcPeon, ET::OrcPeon};
        case 3:
            return {ET::OrcArcher, ET::OrcPeon};
        case 5:
            return {ET::OrcBoss};
        case 7:
            return {ET::OrcShaman, ET::OrcPeon, ET::OrcPeon};
        case 10:
            return {ET::OrcPeon, ET::OrcBoss, ET::OrcShaman};
        case 12:
            return {ET::OrcArcher, ET::OrcWarrior, ET::OrcShaman};
        case 15:
            return {ET::OrcArcher, ET::OrcBoss, ET::OrcWarrior};
        case 20:
        case 25:
        case 30: {
            const ET third[] = {ET::OrcArcher, ET::OrcPeon, ET::OrcShaman};
            // The first two are fixed; the third is drawn with a chance of one in three each.
            return {ET::OrcBoss, ET::OrcShaman, third[Random::Range(0, 3)]};
        }
        default:
            return {};
    }
}

std::vector<EnemyType> Spawner::GetListEnemiesUnboarding3Lvl(int numberRoom) {
    switch (numberRoom) {
        case 1:
            return {ET::OrcArcher};
        case 2:
            return {ET::OrcArcher, ET::OrcPeon};
        case 3:
            return {ET::OrcArcher, ET::OrcArcher};
        default:
            return {};
    }
}

std::vector<EnemyType> Spawner::GetListEnemiesUnboarding4Lvl(int numberRoom) {
    switch (numberRoom) {
        case 1:
            return {ET::OrcShaman};
        case 2:
            return {ET::OrcPeon};
        case 3:
            return {ET::OrcPeon, ET::OrcShaman};
        case 4:
            return {ET::OrcShaman, ET::OrcArcher};
        default:
            return {};
    }
}

}  // namespace vm
