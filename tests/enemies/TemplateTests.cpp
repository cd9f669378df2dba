/*
 * Instantiates enemy and hazard prefabs from the global PrefabLibrary and checks that the
 * references their components rely on are bound and that layers, sizes and attack distances agree
 * with the rest of the game. Make hangs a copy under the fixture's spawner object, and the tests
 * then read the component fields directly. One test goes through Spawner::CreateEnemy instead, to
 * show that it ends in the same templates. The last two drive an enemy through an attack and then
 * stop it by death or give-up, checking that its aiming line or warning circle goes with it; they
 * add the enemy to room->enemies by hand, as Make only instantiates.
 */
#include "EnemyFixture.h"

#include "enemies/AlarmZone.h"
#include "enemies/MagEnemy.h"
#include "enemies/OrcBoss.h"
#include "enemies/RangeEnemy.h"
#include "hazards/Chest.h"
#include "hazards/Fantain.h"
#include "hazards/SimpleObstacle.h"
#include "hazards/Spikes.h"
#include "platform/effects/LineRenderer.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderFrame.h"

namespace vm {

class TemplateTest : public EnemyFixture {
  protected:
    // The copy becomes a child of the spawner's object, so the spawner later passed to InitEnemy
    // is also the enemy's parent in the scene.
    GameObject* Make(const std::string& id) {
        return engine.scene().Instantiate(PrefabLibrary::Global().Find(id), &spawner->gameObject());
    }
};

TEST_F(TemplateTest, EveryEnemyKindIsWiredAndKeepsItsDistances) {
    for (EnemyType type : kEnemyTypes) {
        GameObject* o = Make(center->enemyData->GetItem(type).modelEnemy);
        // ASSERT rather than EXPECT, since the following lines dereference the object and would
        // crash the whole test program on a null.
        ASSERT_NE(o, nullptr) << EnumName(type);
        Enemy* e = o->GetComponent<Enemy>();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->enemyType, type);
        EXPECT_EQ(o->layer(), Enemy::kLayer);
        EXPECT_TRUE(e->animator && e->agent && e->glow && e->hitEffect) << EnumName(type);
        // The speed and distances below are read after InitEnemy, so whatever it changes in them
        // is part of the check.
        e->InitEnemy(10, spawner);
        EXPECT_EQ(e->speedAttackAnimation, 1.0f);
        // Chasers are slower than the hero's base speed.
        EXPECT_LT(e->speedMoveAgro, 5.85f) << EnumName(type);
        // The boss is neither ranged nor held to the melee limits, so its attackDistance is not
        // checked here.
        const bool ranged = type == EnemyType::OrcArcher || type == EnemyType::OrcShaman;
        if (ranged) {
            // Twice the hero's reach of 2.5 named below, so a ranged enemy has to attack from more
            // than 5 away.
            EXPECT_GT(e->attackDistance, 2.0f * 2.5f);
            // Caps attackDistance at about 15.4: a value of 12 gives 15.6 and passes, 16 gives
            // 20.8 and fails.
            EXPECT_LT(1.3f * e->attackDistance, 20.0f);
        } else if (type != EnemyType::OrcBoss) {
            EXPECT_GT(e->attackDistance, 0.9f);  // beyond the two bodies' radii
            EXPECT_LT(e->attackDistance, 2.5f);  // inside the hero's reach
        }
    }
}

TEST_F(TemplateTest, RangedKindsAndTheBossFindTheirParts) {
    auto* archer = Make("enemies/OrcArcher")->GetComponent<RangeEnemy>();
    EXPECT_TRUE(archer->rayLine && archer->posStartRay && archer->posSpawnBullet && archer->bullet);
    // The line is bound but starts switched off; OnRay is what shows it in the death test further
    // down.
    EXPECT_FALSE(archer->rayLine->IsActiveAndEnabled());
    auto* shaman = Make("enemies/OrcShaman")->GetComponent<MagEnemy>();
    EXPECT_TRUE(shaman->alarmZone && shaman->chargeEffect && shaman->posSpawnBullet &&
                shaman->bullet);
    auto* boss = Make("enemies/OrcBoss")->GetComponent<OrcBoss>();
    EXPECT_TRUE(boss->boundAttack && boss->axeZone && boss->axeZone_2 && boss->axeBoss);
    EXPECT_EQ(boss->posSpawn.size(), 4u);
    EXPECT_FALSE(boss->axeZone->activeSelf());
    // The slam box reaches from 0.5 to 4 in front of the boss, 3.5 wide.
    EXPECT_TRUE(boss->IsInSlamBox(boss->gameObject().TransformPoint({0.0f, 0.0f, 3.9f})));
    // Half of 3.5 is 1.75, so 1.9 to the side is outside while 2.0 ahead is well within the depth.
    // Only the width can reject this point.
    EXPECT_FALSE(boss->IsInSlamBox(boss->gameObject().TransformPoint({1.9f, 0.0f, 2.0f})));
}

TEST_F(TemplateTest, TrapsPickupsChestsAndFountainsAreWired) {
    auto* spikes = Make("hazards/Spikes")->GetComponent<Spikes>();
    EXPECT_TRUE(spikes->spikes);
    EXPECT_EQ(spikes->deathTriggers.size(), 1u);
    auto* saw = Make("hazards/DoubleSaw")->GetComponent<SimpleObstacle>();
    EXPECT_EQ(saw->obstacleType, ObstacleType::Double_Saw);
    EXPECT_EQ(saw->colliders.size(), 1u);
    EXPECT_TRUE(saw->objClose);
    auto* coin = Make("hazards/Coin")->GetComponent<Collectable>();
    EXPECT_EQ(coin->models.size(), 4u);
    EXPECT_TRUE(Make("hazards/chest")->GetComponent<Chest>()->animator);
    auto* fountain = Make("hazards/fountain")->GetComponent<Fantain>();
    ASSERT_TRUE(fountain->btnHeal);
    EXPECT_EQ(fountain->btnHeal->layer(), Fantain::kHealButtonLayer);
}

}  // namespace vm

namespace vm {

TEST_F(TemplateTest, SpawnersMakeEachKindFromTheEnemyAssetsTemplate) {
    // The factory is static and outlives a single test, so it is emptied here to make CreateEnemy
    // use the template named by the enemy assets.
    Spawner::enemyFactory = {};
    Enemy* archer = Spawner::CreateEnemy(EnemyType::OrcArcher, *spawner, {1.0f, 0.0f, 2.0f});
    // The cast checks the concrete class, which the Enemy pointer alone does not show.
    ASSERT_NE(dynamic_cast<RangeEnemy*>(archer), nullptr);
    EXPECT_EQ(archer->gameObject().parent(), &spawner->gameObject());
    EXPECT_EQ(archer->gameObject().position(), Vec3(1.0f, 0.0f, 2.0f));
}

}  // namespace vm

namespace vm {

TEST_F(TemplateTest, TheArchersAimingLineGoesWithItsDeath) {
    auto* archer = Make("enemies/OrcArcher")->GetComponent<RangeEnemy>();
    archer->InitEnemy(3, spawner);
    room->enemies.push_back(archer);
    archer->OnAgro();
    archer->OnRay();
    // Without this the last check would also pass for a line that had not been shown at all.
    ASSERT_TRUE(archer->rayLine->IsVisible());
    // Twice hpMax, so one hit kills from full health.
    archer->ApplyDamage(2.0f * archer->hpMax, false, true);
    ASSERT_TRUE(archer->isDeath);
    EXPECT_FALSE(archer->rayLine->IsVisible());
}

TEST_F(TemplateTest, TheShamansCircleFadesToFourTenthsAndComesBackUnderItOnGiveUpOrDeath) {
    auto* shaman = Make("enemies/OrcShaman")->GetComponent<MagEnemy>();
    shaman->InitEnemy(3, spawner);
    room->enemies.push_back(shaman);
    GameObject& circle = shaman->alarmZone->gameObject();
    // One shaman serves both rounds, so death has to come second: a dead one could not cast again.
    for (bool dies : {false, true}) {
        SCOPED_TRACE(dies ? "death" : "give-up");
        // The give-up round ends with hero->isDeath set, so each round sets the hero up afresh.
        SetHero(40);
        hero->gameObject().SetPosition({0.0f, 0.0f, 4.0f});
        shaman->Cast();  // the wind-up, without the attack loop casting again
        // During the cast the circle leaves the shaman and lies at the hero's place, z 4, so it
        // does not move along with the caster.
        EXPECT_NE(circle.parent(), &shaman->gameObject());
        EXPECT_NEAR(circle.position().z, 4.0f, 1e-4f);
        Seconds(0.3f);
        EXPECT_GT(shaman->alarmZone->alpha, 0.0f);
        EXPECT_LT(shaman->alarmZone->alpha, 0.4f);  // fading in, not popping
        Seconds(0.4f);
        // Every mesh of the circle is drawn at 0.4, blended after the opaque scene.
        std::vector<MeshRenderer*> meshes = circle.GetComponentsInChildren<MeshRenderer>();
        ASSERT_FALSE(meshes.empty());
        for (MeshRenderer* m : meshes) EXPECT_NEAR(m->colour.w, 0.4f, 1e-4f);
        // Collects a frame without drawing it. One batch can hold several meshes, hence the sum of
        // counts, and other translucent things may be in the scene, hence at least rather than
        // equal.
        RenderFrame frame;
        SceneCollector().Collect(engine.scene(), frame);
        std::size_t translucent = 0;
        for (const MeshBatch& b : frame.transparent) translucent += b.count;
        EXPECT_GE(translucent, meshes.size());

        if (dies) {
            shaman->ApplyDamage(2.0f * shaman->hpMax, false, true);
        } else {
            shaman->OnAgro();
            hero->isDeath = true;  // the enemies of a dead hero give up
            shaman->LifeCycle();
        }
        // No frame runs between the end of the attack and these checks, so the circle has to be
        // back and fully transparent at once, not after a fade.
        EXPECT_EQ(circle.parent(), &shaman->gameObject());
        EXPECT_EQ(shaman->alarmZone->alpha, 0.0f);
    }
}

}  // namespace vm
