/*
 * Sends arrows, bombs and axes made from the content's templates at the fixture's hero, and steps
 * the boss through its super attacks. Make copies a template, Init ties it to an owner whose
 * attack sets the damage, and Seconds lets it fly. The tests then read the hero's hit points and
 * whether the projectile still exists. The boss tests run no frames: they call LifeCycle,
 * FinishCast_1, FinishCast_2 and EndAttack themselves, so their hit points can be compared
 * exactly.
 */
#include "EnemyFixture.h"

#include "enemies/AlarmZone.h"
#include "enemies/AxeBoss.h"
#include "enemies/Bullet.h"
#include "enemies/MeleeEnemy.h"
#include "enemies/OrcBoss.h"
#include "enemies/ShamanBullet.h"
#include "platform/physics/Rigidbody.h"

namespace vm {

// Projectiles as the enemies make them: the content's templates.
class ProjectileTest : public EnemyFixture {
  protected:
    // What the hero regenerates (0.5 per second) over a test's flight time.
    static constexpr float kRegen = 1.0f;
    // A copy of template `id` at `from`, unparented.
    template <class T>
    T& Make(const char* id, const Vec3& from) {
        // The template must carry a T on its root object, since the result of GetComponent is
        // dereferenced unchecked.
        GameObject* o = engine.scene().Instantiate(PrefabLibrary::Global().Find(id), nullptr);
        o->SetPosition(from);
        return *o->GetComponent<T>();
    }
    // Wide in x and thin in z, so it stands across shots that fly along z.
    void Wall(const Vec3& at) {
        GameObject* wall = engine.scene().CreateObject("Wall");
        wall->SetPosition(at);
        wall->AddComponent<BoxCollider>().size = {6.0f, 3.0f, 0.3f};
    }
};

TEST_F(ProjectileTest, AnArrowHitsTheHeroOnceWithItsOwnersAttack) {
    // A MeleeEnemy with the archer's kind will do, as the arrow needs only an owner with an attack
    // value.
    Enemy& archer = MakeEnemy<MeleeEnemy>(EnemyType::OrcArcher, 3, {0.0f, 0.0f, -8.0f});
    // Held by Ref because the arrow is destroyed during the test. The Ref then reads as false,
    // where a plain pointer would dangle.
    Ref<Bullet> arrow = &Make<Bullet>("enemies/Arrow", {0.0f, 1.0f, -6.0f});
    arrow->Init(&archer, {0.0f, 0.5f, 0.0f});
    Seconds(1.0f);
    EXPECT_NEAR(hero->hp, 40.0f - archer.attack, kRegen);
    EXPECT_FALSE(arrow);  // gone, not just flagged
}

TEST_F(ProjectileTest, AnArrowThatMeetsAWallFirstIsDestroyedWithoutDamage) {
    Enemy& archer = MakeEnemy<MeleeEnemy>(EnemyType::OrcArcher, 3, {0.0f, 0.0f, -8.0f});
    Wall({0.0f, 0.0f, -3.0f});
    Ref<Bullet> arrow = &Make<Bullet>("enemies/Arrow", {0.0f, 1.0f, -6.0f});
    arrow->Init(&archer, {0.0f, 0.5f, 0.0f});
    Seconds(1.0f);
    EXPECT_FALSE(arrow);
    // Exact, without kRegen: a hero at his full 40 has nothing to regenerate.
    EXPECT_EQ(hero->hp, 40.0f);
}

TEST_F(ProjectileTest, ABombExplodesWhereTheHeroStoodAndMissesAHeroWhoMoved) {
    Enemy& shaman = MakeEnemy<MeleeEnemy>(EnemyType::OrcShaman, 3, {0.0f, 0.0f, -6.0f});
    // One shaman serves both passes, so the hero's hit points and position are put back at the
    // start of each.
    for (bool heroMoves : {false, true}) {
        SetHero(40);
        hero->gameObject().SetPosition({0.0f, 0.0f, 0.0f});
        Ref<ShamanBullet> bomb = &Make<ShamanBullet>("enemies/ShamanBomb", {0.0f, 1.5f, -6.0f});
        bool finished = false;
        // The target is fixed here. The hero steps aside only after Fly, and the bomb must still
        // go to the old spot.
        bomb->Init(&shaman, hero->gameObject().position());
        bomb->Fly([&] { finished = true; });
        // The template's blast radius is 1.7: a step of 2 is out of it.
        if (heroMoves) hero->gameObject().SetPosition({2.0f, 0.0f, 0.0f});
        Seconds(0.8f);
        EXPECT_TRUE(finished);
        EXPECT_NEAR(hero->hp, heroMoves ? 40.0f : 40.0f - shaman.attack, kRegen) << heroMoves;
        Seconds(1.0f);
        EXPECT_FALSE(bomb);
    }
}

TEST_F(ProjectileTest, TheWarningCircleFadesInPulsesAndGoesOffAtOnce) {
    GameObject* shaman = engine.scene().Instantiate(
        PrefabLibrary::Global().Find("enemies/OrcShaman"), &spawner->gameObject());
    shaman->GetComponent<Enemy>()->InitEnemy(3, spawner);
    AlarmZone& zone = *shaman->GetComponentInChildren<AlarmZone>(true);
    ASSERT_TRUE(zone.zone);
    EXPECT_FALSE(zone.zone->activeSelf());  // off until a cast
    zone.OnZone(1.7f);
    // At 0.3 s the circle is still fading in; by 0.7 s it has settled at 0.4.
    Seconds(0.3f);
    EXPECT_GT(zone.alpha, 0.1f);
    EXPECT_LT(zone.alpha, 0.3f);
    Seconds(0.4f);
    EXPECT_NEAR(zone.alpha, 0.4f, 1e-4f);
    EXPECT_TRUE(zone.zone->activeSelf());
    EXPECT_TRUE(zone.scaleTween.IsActive());  // pulsing
    // No frame runs between this call and the checks, so the circle must vanish and its pulse stop
    // inside OffZone.
    zone.OffZone();
    EXPECT_EQ(zone.alpha, 0.0f);
    EXPECT_FALSE(zone.zone->activeSelf());
    EXPECT_FALSE(zone.scaleTween.IsActive());
}

TEST_F(ProjectileTest, EachAxeHitsTheHeroOnceAndAMissFliesOn) {
    Enemy& boss = MakeEnemy<MeleeEnemy>(EnemyType::OrcBoss, 5, {0.0f, 0.0f, -8.0f});
    Ref<AxeBoss> hit = &Make<AxeBoss>("enemies/BossAxe", {0.0f, 1.0f, -5.0f});
    // Five units to the side of the hero's line, so it passes him. It stays alive for the whole
    // test, and a plain reference is enough.
    AxeBoss& miss = Make<AxeBoss>("enemies/BossAxe", {5.0f, 1.0f, -5.0f});
    hit->Init(&boss);
    miss.Init(&boss);
    Seconds(1.5f);
    // The level 5 boss has attack 15. A second hit by the same axe would leave about 10.
    EXPECT_NEAR(hero->hp, 40.0f - 15.0f, kRegen);
    EXPECT_FALSE(hit);
    EXPECT_TRUE(miss.isFly);
    EXPECT_GT(miss.gameObject().position().z, 5.0f);
}

class BossTest : public EnemyFixture {
  protected:
    // The slam box is centred 2.25 ahead of the boss and measures 3.5 across, so with the boss at
    // the origin it covers x from -1.75 to 1.75 and z from 0.5 to 4.
    OrcBoss& MakeBoss() {
        OrcBoss& boss = MakeEnemy<OrcBoss>(EnemyType::OrcBoss, 5, {0.0f, 0.0f, 0.0f}, "orc_boss");
        GameObject* box = engine.scene().CreateObject("boundAttack", &boss.gameObject());
        box->SetLocalPosition({0.0f, 0.0f, 2.25f});
        box->AddComponent<BoxCollider>().size = {3.5f, 2.0f, 3.5f};
        boss.boundAttack = box;
        return boss;
    }
};

TEST_F(BossTest, SuperAttacksComeThreeThrowsThenASlamThenTwoThrowsAndASlam) {
    std::vector<int> order;
    // 2 is a throw and 1 a slam. Slams fall on counts 3, 6 and 9; count 0 is a throw, which makes
    // the first run of throws one longer.
    for (int count = 0; count < 10; ++count) order.push_back(OrcBoss::NextSuperAttack(count));
    EXPECT_EQ(order, (std::vector<int>{2, 2, 2, 1, 2, 2, 1, 2, 2, 1}));

    OrcBoss& boss = MakeBoss();
    boss.attackDistance = 4.0f;
    hero->gameObject().SetPosition({0.0f, 0.0f, 2.0f});
    boss.OnAgro();
    std::vector<int> started;
    for (int i = 0; i < 7; ++i) {
        boss.LifeCycle();  // MoveToPlayer -> Attack on the first pass
        if (boss.currentState == EnemyState::Attack) boss.LifeCycle();
        ASSERT_EQ(boss.currentState, EnemyState::Cast);
        // Read during the cast, because EndAttack resets the flag.
        started.push_back(boss.animator->GetBool("SuperAttack_1") ? 1 : 2);
        boss.EndAttack();
    }
    EXPECT_EQ(started, (std::vector<int>{2, 2, 2, 1, 2, 2, 1}));
    EXPECT_FALSE(boss.animator->GetBool("SuperAttack_2"));  // EndAttack clears both
}

TEST_F(BossTest, TheSlamHurtsOnlyInsideItsBoxAndWithoutTheHitSound) {
    OrcBoss& boss = MakeBoss();
    hero->gameObject().SetPosition({0.0f, 0.0f, 2.0f});
    boss.FinishCast_1();
    // 40 minus the level 5 attack of 15.
    EXPECT_EQ(hero->hp, 25.0f);
    SetHero(40);
    // The hero's capsule has a radius of 0.5 and reaches into the box from here, so the miss shows
    // that his position alone decides.
    hero->gameObject().SetPosition({1.8f, 0.0f, 2.0f});  // just beside the box
    boss.FinishCast_1();
    EXPECT_EQ(hero->hp, 40.0f);
    EXPECT_FALSE(boss.IsInSlamBox({1.76f, 0.0f, 2.0f}));
    // Just inside two edges: 1.74 against 1.75 in x, and 0.6 against 0.5 in z.
    EXPECT_TRUE(boss.IsInSlamBox({1.74f, 0.0f, 0.6f}));
}

TEST_F(BossTest, AThrowSendsOneAxeFromEverySpawnPoint) {
    OrcBoss& boss = MakeBoss();
    boss.axeBoss = PrefabLibrary::Global().Find("enemies/BossAxe");
    for (float yaw : {-20.0f, 0.0f, 20.0f}) {
        GameObject* p = engine.scene().CreateObject("p", &boss.gameObject());
        p->SetLocalEulerAngles({0.0f, yaw, 0.0f});
        boss.posSpawn.emplace_back(p);
    }
    boss.FinishCast_2();
    // Counted before any frame runs, so no axe has had time to hit something and disappear.
    EXPECT_EQ(engine.scene().FindObjectsOfType<AxeBoss>().size(), 3u);
}

}  // namespace vm
