// Enemies from the shipped templates fight a hero built as the game builds it, on a
// navigation mesh, with their own animation controllers firing the hits.
#include "EnemyFixture.h"

#include "enemies/OrcBoss.h"
#include "platform/anim/AnimComponents.h"
#include "platform/content/PrefabLoader.h"
#include "platform/effects/EffectsComponents.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavSystem.h"
#include "player/HeroBuilder.h"
#include "progression/BonusManager.h"

namespace vm {

// Stands on GameDataFixture and not on EnemyFixture, because here the hero comes from BuildHero
// and the enemies from Spawner::CreateEnemy. The tests wake an enemy with OnAgro, let time run and
// judge the outcome, without calling LifeCycle or Attack themselves.
class FightScenarioTest : public GameDataFixture {
  protected:
    void SetUp() override {
        engine.AddSystem<TweenSystem>();
        NavSystem& nav = engine.AddSystem<NavSystem>();
        engine.AddSystem<PhysicsWorld>();
        engine.AddSystem<AnimationSystem>();
        GameDataFixture::SetUp();
        Random::Seed(5);
        // Component types have to be registered before LoadAllPrefabs, since the templates name
        // their components by type.
        ComponentRegistry& registry = ComponentRegistry::Global();
        RegisterAnimationComponents(registry);
        RegisterEffectsComponents(registry);
        RegisterEnemyComponents(registry);
        RegisterWorldComponents(registry);
        ASSERT_TRUE(AnimatorControllerLibrary::Global().LoadDirectory(VM_CONTENT_DIR "/anim"));
        for (const char* folder : {"prefabs/enemies", "prefabs/hazards"}) {
            const ContentStatus status = LoadAllPrefabs(folder);
            ASSERT_TRUE(status.ok()) << status.Message();
        }
        // Find needs the hazard templates, so this stays after the loop above.
        center->poolCollectable = Pool<Collectable>(PrefabLibrary::Global().Find("hazards/Coin"));
        NavMeshBuilder floor;
        // The floor must reach every place an enemy is spawned; the farthest is the archer's, at z
        // 12.
        floor.AddFloor({-15.0f, -15.0f, 15.0f, 15.0f});
        nav.SetNavMesh(floor.Build());

        engine.scene().CreateObject("Bonuses")->AddComponent<BonusManager>();
        hero = BuildHero(engine.scene())->GetComponent<Player>();
        Frames(1);
        hero->gameObject().SetPosition({0.0f, 0.0f, 0.0f});
        // Index 9 is level 10, the same level Spawn passes to InitEnemy.
        dung->SetCurrentDung(dung->dungs[9]);

        GameObject* roomObject = engine.scene().CreateObject("Room");
        room = &roomObject->AddComponent<RoomDung>();
        spawner = &engine.scene().CreateObject("Spawner", roomObject)->AddComponent<Spawner>();
        spawner->roomDung = room;
        spawner->bounds = Bounds::FromMinMax({-8.0f, 0.0f, -8.0f}, {8.0f, 0.0f, 8.0f});
        room->spawner = spawner;
    }
    // Creates the enemy, initialises it, then enters it in both the room's and the dungeon's
    // lists.
    Enemy& Spawn(EnemyType type, const Vec3& at) {
        Enemy* e = Spawner::CreateEnemy(type, *spawner, at);
        e->InitEnemy(10, spawner);
        room->enemies.push_back(e);
        dung->enemies.emplace_back(e);
        return *e;
    }
    void Frames(int n) { engine.RunFrames(n, 1.0 / 60.0); }
    void Seconds(float s) { Frames(int(s * 60.0f + 0.5f)); }
    // Enough hit points to outlast a fight of several seconds, while any drop below 100000 still
    // shows that a hit landed.
    void HealHero() {
        hero->hpMax = 100000;
        hero->hp = 100000.0f;
    }

    Player* hero = nullptr;
    RoomDung* room = nullptr;
    Spawner* spawner = nullptr;
};

TEST_F(FightScenarioTest, APeonChasesStrikesAndFallsToTheHero) {
    // The factory is static and would carry over from another test in the same run. It is cleared
    // before Spawn calls CreateEnemy.
    Spawner::enemyFactory = {};
    Enemy& peon = Spawn(EnemyType::OrcPeon, {0.0f, 0.0f, 8.0f});
    HealHero();
    peon.OnAgro();
    Seconds(4.0f);
    // The peon starts 8 units away, so this shows that it closed in; 0.3 is slack around its
    // stopping distance.
    EXPECT_LT(peon.DistanceTo(hero->gameObject().position()), peon.attackDistance + 0.3f);
    EXPECT_LT(hero->hp, 100000.0f);  // the swings land
    EXPECT_LT(peon.hp, peon.hpMax);  // and the hero hits back
    hero->attack = 20;               // an upgraded hero finishes it quickly
    Seconds(5.0f);
    EXPECT_TRUE(peon.isDeath);
    EXPECT_GE(room->coinsActive.size(), 5u);  // five coins, and maybe the last enemy's scroll
}

TEST_F(FightScenarioTest, AnArcherStaysAtRangeAndItsArrowsHit) {
    Spawner::enemyFactory = {};
    Enemy& archer = Spawn(EnemyType::OrcArcher, {0.0f, 0.0f, 12.0f});
    HealHero();
    hero->isImmortal = false;
    archer.OnAgro();
    Seconds(6.0f);
    const float d = archer.DistanceTo(hero->gameObject().position());
    // The archer starts at 12 and must come into range without walking up to the hero.
    EXPECT_GT(d, 5.0f);
    EXPECT_LE(d, archer.attackDistance + 0.3f);
    EXPECT_LT(hero->hp, 100000.0f - archer.attack);  // more than one arrow
}

TEST_F(FightScenarioTest, TheBossRunsItsSuperAttacksFromItsOwnAnimation) {
    Spawner::enemyFactory = {};
    // The cast holds only while the OrcBoss template carries an OrcBoss component.
    auto& boss = static_cast<OrcBoss&>(Spawn(EnemyType::OrcBoss, {0.0f, 0.0f, 6.0f}));
    // The hero strikes back during the 12 s, and the boss must live long enough to get through its
    // attacks.
    boss.hp = boss.hpMax = 1.0e6f;
    HealHero();
    boss.OnAgro();
    Seconds(12.0f);
    EXPECT_GE(boss.countAttack, 5);  // three throws, a slam, a throw...
    EXPECT_LT(hero->hp, 100000.0f);
}

}  // namespace vm
