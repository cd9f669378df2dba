// Gameplay: one frame of all game logic with the busiest room awake: the orc boss and four
// adds (two melee, an archer, a shaman) fighting the hero (built as the game builds it, its
// attacks and bonus manager running), their arrows, bombs and axes in
// flight, a trap room's spikes and saw, and a handful of coins and a bonus pickup, over the
// tween, physics, navigation, animation, effects and floating-text systems. And the growth of
// that frame with the number of awake enemies chasing the hero, from 5 to 160.
#include "core/GameDataCenter.h"
#include "dungeon/ManagerDung.h"
#include "dungeon/RoomDung.h"
#include "dungeon/Spawner.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyData.h"
#include "hazards/CollectBonus.h"
#include "hazards/Collectable.h"
#include "platform/anim/AnimComponents.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/AnimatorControllerLoader.h"
#include "platform/content/PrefabLoader.h"
#include "platform/effects/EffectsComponents.h"
#include "platform/effects/EffectsSystem.h"
#include "platform/effects/FloatingText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/Store.h"
#include "platform/tween/TweenSystem.h"
#include "player/HeroBuilder.h"
#include "player/Player.h"
#include "progression/BonusManager.h"
#include "root/EnemyComponents.h"
#include "root/WorldComponents.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace vm {
namespace {

// The fight's world, as the game builds it: templates and animations loaded, the systems of a
// run, a flat floor of `half` metres each way from the middle, the managers and the hero (at
// the middle, immortal, 1000 hit points), with level 10 current.
struct Arena {
    std::unique_ptr<Engine> engine;
    Player* hero = nullptr;
    ManagerDung* dung = nullptr;
    GameDataCenter* data = nullptr;

    Arena(float half, uint32_t seed) {
        Store::Install(std::make_unique<MemoryStore>());
        ComponentRegistry& registry = ComponentRegistry::Global();
        RegisterAnimationComponents(registry);
        RegisterEffectsComponents(registry);
        RegisterEnemyComponents(registry);
        RegisterWorldComponents(registry);
        (void)AnimatorControllerLibrary::Global().LoadDirectory(VM_CONTENT_DIR "/anim");
        for (const char* folder : {"prefabs/enemies", "prefabs/hazards"})
            if (ContentStatus s = LoadAllPrefabs(folder); !s.ok()) Log::Error("{}", s.Message());

        engine = std::make_unique<Engine>();
        engine->AddSystem<TweenSystem>();
        NavSystem& nav = engine->AddSystem<NavSystem>();
        engine->AddSystem<PhysicsWorld>();
        engine->AddSystem<AnimationSystem>();
        engine->AddSystem<EffectsSystem>();
        engine->AddSystem<FloatingTextSystem>();
        NavMeshBuilder floor;
        floor.AddFloor({-half, -half, half, half});
        nav.SetNavMesh(floor.Build());
        Random::Seed(seed);

        Scene& scene = engine->scene();
        dung = &scene.CreateObject("ManagerDung")->AddComponent<ManagerDung>();
        data = &scene.CreateObject("GameDataCenter")->AddComponent<GameDataCenter>();
        data->poolCollectable = Pool<Collectable>(PrefabLibrary::Global().Find("hazards/Coin"));
        dung->SetCurrentDung(dung->dungs[9]);  // level 10
        scene.CreateObject("Bonuses")->AddComponent<BonusManager>();
        hero = BuildHero(scene)->GetComponent<Player>();
        engine->RunFrames(1);
        hero->gameObject().SetPosition({0.0f, 0.0f, 0.0f});
        hero->hpMax = 1000;
        hero->hp = 1000.0f;
        hero->isImmortal = true;  // the fight goes on for the whole measurement
    }
    ~Arena() {
        engine.reset();
        Store::Install(nullptr);
    }
};

struct BossRoom : Arena {
    std::vector<Enemy*> enemies;

    BossRoom() : Arena(12.0f, 3) {
        Scene& scene = engine->scene();
        ManagerDung& dung = *Arena::dung;
        GameDataCenter& data = *Arena::data;

        GameObject* roomObject = scene.CreateObject("Room");
        RoomDung& room = roomObject->AddComponent<RoomDung>();
        Spawner& spawner = scene.CreateObject("Spawner", roomObject)->AddComponent<Spawner>();
        spawner.roomDung = &room;
        spawner.bounds = Bounds::FromMinMax({-6.0f, 0.0f, -6.0f}, {6.0f, 0.0f, 6.0f});
        room.spawner = &spawner;
        const std::pair<EnemyType, Vec3> group[] = {{EnemyType::OrcBoss, {0.0f, 0.0f, 3.0f}},
                                                    {EnemyType::OrcPeon, {-2.0f, 0.0f, 1.0f}},
                                                    {EnemyType::OrcWarrior, {2.0f, 0.0f, 1.0f}},
                                                    {EnemyType::OrcArcher, {-6.0f, 0.0f, 6.0f}},
                                                    {EnemyType::OrcShaman, {6.0f, 0.0f, 6.0f}}};
        for (const auto& [type, at] : group) {
            Enemy* e = Spawner::CreateEnemy(type, spawner, at);
            e->InitEnemy(10, &spawner);
            e->hp = e->hpMax = 1.0e9f;
            room.enemies.push_back(e);
            dung.enemies.push_back(e);
            enemies.push_back(e);
        }
        for (const char* trap : {"hazards/Spikes", "hazards/Saw"})
            scene.Instantiate(PrefabLibrary::Global().Find(trap), {8.0f, 0.0f, -8.0f},
                              IdentityQuat());
        for (int i = 0; i < 6; ++i) {
            Collectable* coin = data.poolCollectable.Get(Vec3(-8.0f, 0.0f, -8.0f), IdentityQuat());
            coin->Init({-8.0f + float(i), 0.0f, -8.0f}, ResourceType::Gold, 1.0f);
        }
        GameObject* bonus = scene.Instantiate(PrefabLibrary::Global().Find("hazards/BonusPickup"),
                                              {-8.0f, 0.0f, 8.0f}, IdentityQuat());
        bonus->GetComponent<CollectBonus>()->Init(BonusType::Power);
        for (Enemy* e : enemies) e->OnAgro();
        engine->RunFrames(180);  // into the fight: attacks, casts, projectiles
    }
};

void BM_GameplayFrameBossRoom(benchmark::State& state) {
    BossRoom room;
    int attacking = 0;
    for (auto _ : state) room.engine->Frame(1.0 / 60.0);
    for (Enemy* e : room.enemies)
        if (e->currentState == EnemyState::Attack || e->currentState == EnemyState::Cast)
            ++attacking;
    state.counters["fighting"] = attacking;
    state.counters["objects"] = double(room.engine->scene().ObjectCount());
}
BENCHMARK(BM_GameplayFrameBossRoom)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A hall of 80 x 80 m, the hero in the middle, `count` enemies (melee and archers in turn) on
// a grid around it, all awake and chasing.
struct ChaseHall : Arena {
    std::vector<Enemy*> enemies;

    explicit ChaseHall(int count) : Arena(40.0f, 5) {
        Scene& scene = engine->scene();
        ManagerDung& dung = *Arena::dung;

        GameObject* roomObject = scene.CreateObject("Room");
        RoomDung& room = roomObject->AddComponent<RoomDung>();
        Spawner& spawner = scene.CreateObject("Spawner", roomObject)->AddComponent<Spawner>();
        spawner.roomDung = &room;
        spawner.bounds = Bounds::FromMinMax({-36.0f, 0.0f, -36.0f}, {36.0f, 0.0f, 36.0f});
        room.spawner = &spawner;
        const EnemyType kinds[] = {EnemyType::OrcPeon, EnemyType::OrcWarrior, EnemyType::OrcArcher};
        for (int i = 0; i < count; ++i) {
            // Rings of 16 from 8 m out, 3 m apart.
            const float angle = float(i % 16) * 0.3927f + float(i / 16) * 0.2f;
            const float radius = 8.0f + 3.0f * float(i / 16);
            const Vec3 at(radius * std::cos(angle), 0.0f, radius * std::sin(angle));
            Enemy* e = Spawner::CreateEnemy(kinds[i % 3], spawner, at);
            e->InitEnemy(10, &spawner);
            e->hp = e->hpMax = 1.0e9f;
            room.enemies.push_back(e);
            dung.enemies.push_back(e);
            enemies.push_back(e);
        }
        for (Enemy* e : enemies) e->OnAgro();
        engine->RunFrames(300);  // they reach the hero and crowd round it
    }
};

void BM_GameplayFrameChase(benchmark::State& state) {
    ChaseHall hall(int(state.range(0)));
    for (auto _ : state) hall.engine->Frame(1.0 / 60.0);
    int outside = 0;
    for (Enemy* e : hall.enemies)
        if (auto* agent = e->GetComponent<NavMeshAgent>(); agent && !agent->isOnNavMesh())
            ++outside;
    state.counters["enemies"] = double(hall.enemies.size());
    state.counters["outside_crowd"] = outside;
}
BENCHMARK(BM_GameplayFrameChase)
    ->ArgName("enemies")
    ->Arg(5)
    ->Arg(20)
    ->Arg(40)
    ->Arg(80)
    ->Arg(160)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace vm
