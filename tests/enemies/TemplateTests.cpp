#include "EnemyFixture.h"

#include "enemies/AlarmZone.h"
#include "enemies/MagEnemy.h"
#include "enemies/OrcBoss.h"
#include "enemies/RangeEnemy.h"
#include "hazards/Chest.h"
#include "hazards/Fantain.h"
#include "hazards/SimpleObstacle.h"
#include "hazards/Spikes.h"
#include "platform/content/PrefabLoader.h"
#include "platform/effects/LineRenderer.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/nav/NavMeshAgent.h"

namespace vm {

class TemplateTest : public EnemyFixture {
  protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        for (const char* folder : {"prefabs/enemies", "prefabs/hazards"}) {
            const ContentStatus status = LoadAllPrefabs(folder);
            ASSERT_TRUE(status.ok()) << status.Message();
        }
    }
    GameObject* Make(const std::string& id) {
        return engine.scene().Instantiate(PrefabLibrary::Global().Find(id), &spawner->gameObject());
    }
};

TEST_F(TemplateTest, EveryEnemyKindIsWiredAndKeepsItsDistances) {
    for (EnemyType type : kEnemyTypes) {
        GameObject* o = Make(center->enemyData->GetItem(type).modelEnemy);
        ASSERT_NE(o, nullptr) << EnumName(type);
        Enemy* e = o->GetComponent<Enemy>();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->enemyType, type);
        EXPECT_EQ(o->layer(), Enemy::kLayer);
        EXPECT_TRUE(e->animator && e->agent && e->glow && e->hitEffect) << EnumName(type);
        e->InitEnemy(10, spawner);
        EXPECT_EQ(e->speedAttackAnimation, 1.0f);
        // Chasers are slower than the hero's base speed.
        EXPECT_LT(e->speedMoveAgro, 5.85f) << EnumName(type);
        const bool ranged = type == EnemyType::OrcArcher || type == EnemyType::OrcShaman;
        if (ranged) {
            EXPECT_GT(e->attackDistance, 2.0f * 2.5f);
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
    Spawner::enemyFactory = {};
    Enemy* archer = Spawner::CreateEnemy(EnemyType::OrcArcher, *spawner, {1.0f, 0.0f, 2.0f});
    ASSERT_NE(dynamic_cast<RangeEnemy*>(archer), nullptr);
    EXPECT_EQ(archer->gameObject().parent(), &spawner->gameObject());
    EXPECT_EQ(archer->gameObject().position(), Vec3(1.0f, 0.0f, 2.0f));
}

}  // namespace vm
