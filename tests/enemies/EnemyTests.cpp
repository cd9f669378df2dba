/*
 * Puts single enemies into the fixture's room and checks their stats, rewards, death, earthquake
 * damage and changes of state. MakeEnemy runs InitEnemy and then adds the enemy to room->enemies;
 * SpawnReward leaves its drops in the room's coinsActive, which RoomCoins reads back. State tests
 * call LifeCycle or Attack by hand, while timed effects run through Frames and Seconds at 60
 * frames per second. The level set with SetLevel affects the drops and is separate from the level
 * passed to MakeEnemy, so the reward tests set both.
 */
#include "EnemyFixture.h"

#include "economy/Balance.h"
#include "enemies/EnemyData.h"
#include "enemies/MagEnemy.h"
#include "enemies/MeleeEnemy.h"
#include "enemies/RangeEnemy.h"
#include "platform/effects/LineRenderer.h"
#include "progression/BonusManager.h"

#include <cmath>

namespace vm {

class EnemyTest : public EnemyFixture {};

// The multipliers 1.5, 1.625 and 1.0 are exact in binary. A product a hair above 18 would be
// rounded up to 19, so a new case needs a multiplier that is just as exact.
TEST_F(EnemyTest, HitPointsAndAttackAreTheLevelCurvesTimesTheKindRoundedUp) {
    struct Case {
        float multyHP;
        int lvl;
        float hpMax;
    };
    // Level 3's base is 12: 1.5 gives 18 exactly, 1.625 gives 19.5 which rounds up to 20.
    for (Case c : {Case{1.5f, 3, 18.0f}, Case{1.625f, 3, 20.0f}, Case{1.0f, 20, 86.0f}}) {
        // Changed before MakeEnemy, because InitEnemy works out the hit points there and then.
        center->enemyData->enemies[EnemyType::OrcPeon].multyHP = c.multyHP;
        MeleeEnemy& e = MakeEnemy<MeleeEnemy>(EnemyType::OrcPeon, c.lvl);
        EXPECT_EQ(e.hpMax, c.hpMax) << c.multyHP << " at level " << c.lvl;
        EXPECT_EQ(e.hp, e.hpMax);
        const float multyAttack = center->enemyData->GetItem(EnemyType::OrcPeon).multyAttack;
        EXPECT_EQ(e.attack, std::ceil(multyAttack * float(Balance::GetEnemyAttack(c.lvl))));
        EXPECT_EQ(e.currentState, EnemyState::Idle);
    }
}

TEST_F(EnemyTest, TheBossOfLevelFiveHasAHundredHitPointsAndAttackFifteen) {
    Enemy& boss = MakeEnemy<MeleeEnemy>(EnemyType::OrcBoss, 5);
    EXPECT_EQ(boss.hpMax, 100.0f);
    EXPECT_EQ(boss.attack, 15.0f);
    // Level 10 is checked against the curve instead of a fixed number: the boss's multiplier times
    // GetEnemyHp(10), rounded up.
    Enemy& later = MakeEnemy<MeleeEnemy>(EnemyType::OrcBoss, 10);
    EXPECT_EQ(later.hpMax, std::ceil(center->enemyData->GetItem(EnemyType::OrcBoss).multyHP *
                                     float(Balance::GetEnemyHp(10))));
}

TEST_F(EnemyTest, AKillDropsFiveCoinsOfAFifthOfTheRewardATenthOfASecondApart) {
    SetLevel(1);
    Enemy& e = MakeEnemy<MeleeEnemy>(EnemyType::OrcPeon, 1);
    e.SpawnReward(7.0f);
    std::vector<Collectable*> coins = RoomCoins();
    // All five coins are in the room as soon as SpawnReward returns; only their values arrive
    // later, 7 / 5 = 1.4 each.
    ASSERT_EQ(coins.size(), 5u);
    Frames(1);
    EXPECT_EQ(coins[0]->value, 1.4f);  // the first coin goes at once
    EXPECT_EQ(coins[4]->value, 0.0f);  // the last one only after 0.4 s
    // With the frame above this passes 0.4 s, when the fifth coin gets its value.
    Seconds(0.5f);
    for (Collectable* coin : coins) {
        EXPECT_EQ(coin->resourceType, ResourceType::Gold);
        EXPECT_FLOAT_EQ(coin->value, 1.4f);
    }
}

TEST_F(EnemyTest, OnlyTheLastEnemyOfARoomFromLevelFiveDropsAScrollInAQuarterOfTheCases) {
    SetLevel(5);
    Enemy& last = MakeEnemy<MeleeEnemy>(EnemyType::OrcPeon, 5);
    Enemy& boss = MakeEnemy<MeleeEnemy>(EnemyType::OrcBoss, 5);
    // The flags are set by hand and not through ApplyDamage, whose death would hand out a reward
    // of its own. The trials call SpawnReward themselves.
    boss.isDeath = true;
    last.isDeath = true;  // every enemy of the room is dead: the last kill
    auto scrolls = [&](Enemy& who, int trials) {
        int drops = 0;
        float value = 0.0f;
        for (int i = 0; i < trials; ++i) {
            // Emptied for each trial, or scrolls from earlier trials would be counted again.
            room->coinsActive.clear();
            who.SpawnReward(5.0f);
            for (Collectable* c : RoomCoins())
                if (c->resourceType == ResourceType::Scroll) ++drops, value = c->value;
        }
        return std::pair{drops, value};
    };
    auto [drops, value] = scrolls(last, 400);
    // A quarter of 400 is 100 with a standard deviation of about 8.7, so the bounds leave roughly
    // three and a half deviations on either side. The fixture's fixed seed makes the draws repeat.
    EXPECT_GT(drops, 70);
    EXPECT_LT(drops, 130);
    EXPECT_EQ(value, 1.0f);
    // The boss as last enemy leaves a scroll of 10 where the peon leaves 1. Only the value is
    // compared here, not how often it drops.
    EXPECT_EQ(scrolls(boss, 100).second, 10.0f);

    // The boss itself is still dead; one living enemy in room->enemies is enough to stop the
    // scroll.
    last.isDeath = false;  // someone is still standing: no scroll
    EXPECT_EQ(scrolls(boss, 100).first, 0);

    SetLevel(4);  // level 4: no last-enemy scroll
    last.isDeath = true;
    EXPECT_EQ(scrolls(last, 100).first, 0);
}

TEST_F(EnemyTest, EveryShamanOfLevelFourDropsAScrollOfFive) {
    SetLevel(4);
    Enemy& shaman = MakeEnemy<MagEnemy>(EnemyType::OrcShaman, 4);
    // The living peon rules out the last-enemy scroll, so the sixth item must come from the shaman
    // itself.
    MakeEnemy<MeleeEnemy>(EnemyType::OrcPeon, 4);  // alive: not the last enemy
    shaman.SpawnReward(5.0f);
    std::vector<Collectable*> coins = RoomCoins();
    ASSERT_EQ(coins.size(), 6u);
    EXPECT_EQ(coins.back()->resourceType, ResourceType::Scroll);
    EXPECT_EQ(coins.back()->value, 5.0f);
}

TEST_F(EnemyTest, DamageNumbersShowTheMainPanelFormatAndTheCriticalMark) {
    EXPECT_EQ(Enemy::DamageText(12.0f, true), "<size=3><color=yellow>-12 Crit !</color></size>");
    EXPECT_EQ(Enemy::DamageText(12.0f, false), "<size=3>-12</size>");
    EXPECT_EQ(Enemy::DamageText(1234.0f, false), "<size=3>-1.23K</size>");
}

TEST_F(EnemyTest, DeathRunsOnceAndLaterDamageLowersNothing) {
    // This peon is alone and so the last enemy of its room. Level 1 keeps the last-enemy scroll
    // out, and the count of five below stays exact.
    SetLevel(1);
    Enemy& e = MakeEnemy<MeleeEnemy>(EnemyType::OrcPeon, 1);
    int deaths = 0;
    Subscription sub = e.SubscribeOnDeath([&] { ++deaths; });
    // Five more than it has: hp must stop at 0 and not go to -5. The second call then meets a dead
    // enemy and must add neither a death nor a reward.
    e.ApplyDamage(e.hpMax + 5.0f, false, true);
    e.ApplyDamage(3.0f, true, true);
    EXPECT_TRUE(e.isDeath);
    EXPECT_EQ(e.hp, 0.0f);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(RoomCoins().size(), 5u);  // one reward
    Seconds(4.2f);                      // the corpse sinks and is hidden, never destroyed
    EXPECT_FALSE(e.gameObject().activeSelf());
    EXPECT_NEAR(e.gameObject().position().y, -2.0f, 1e-3f);
}

TEST_F(EnemyTest, EarthquakeDealsItsValueTenTimesOneSecondApartAtHalfSpeed) {
    Enemy& e = MakeEnemy<MeleeEnemy>(EnemyType::OrcWarrior, 30);
    // Far more than ten ticks can take, so the enemy outlives the quake and the sum at the end is
    // not cut off at 0.
    e.hp = e.hpMax = 100000.0f;
    const float agro = e.speedMoveAgro;
    const float tick = center->skillData->GetCurrentValueSkill(ActiveSkillType::Earthquake);
    e.OnEarthquake();
    EXPECT_EQ(e.speedMoveAgro, agro * 0.5f);
    Seconds(0.5f);
    EXPECT_EQ(e.countTick, 1);  // the first tick comes at once
    // Now 9.7 s in. Ticks fall at 0, 1, 2 and so on up to 9 s, so the tenth has landed and the
    // quake has ended.
    Seconds(9.2f);
    EXPECT_EQ(e.countTick, 10);
    EXPECT_FALSE(e.isEarthquake);
    EXPECT_EQ(e.speedMoveAgro, agro);
    EXPECT_FLOAT_EQ(e.hp, 100000.0f - 10.0f * tick);
}

TEST_F(EnemyTest, ASecondEarthquakeRestartsTheTicksWithoutSlowingTwice) {
    Enemy& e = MakeEnemy<MeleeEnemy>(EnemyType::OrcWarrior, 30);
    e.hp = e.hpMax = 100000.0f;
    // Both speeds are noted before the first quake. If the second call stored the halved speed as
    // the normal one, the enemy would stay slow afterwards and the last two checks would fail.
    const float agro = e.speedMoveAgro;
    const float patrol = e.speedMovePatrol;
    e.OnEarthquake();
    Seconds(4.5f);  // five ticks
    e.OnEarthquake();
    EXPECT_EQ(e.speedMoveAgro, agro * 0.5f);
    // The count starts over inside the call, and the first new tick comes in a later frame.
    EXPECT_EQ(e.countTick, 0);
    Seconds(11.0f);
    EXPECT_FALSE(e.isEarthquake);
    EXPECT_EQ(e.speedMoveAgro, agro);
    EXPECT_EQ(e.speedMovePatrol, patrol);
}

TEST_F(EnemyTest, AnArcherKeepsShootingToOnePointThreeTimesItsRangeThenChases) {
    // Placed at the origin, so the hero's z is the distance between them.
    RangeEnemy& archer = MakeEnemy<RangeEnemy>(EnemyType::OrcArcher, 3, {0.0f, 0.0f, 0.0f});
    // MakeEnemy builds a bare object without the template's children, so the line has to be added
    // here.
    GameObject* line = engine.scene().CreateObject("rayLine", &archer.gameObject());
    archer.rayLine = &line->AddComponent<LineRenderer>();
    archer.OnAgro();
    hero->gameObject().SetPosition({0.0f, 0.0f, archer.attackDistance});
    archer.LifeCycle();
    ASSERT_EQ(archer.currentState, EnemyState::Attack);
    archer.OnRay();
    // At 1.25 times the range the hero is past the distance that starts an attack but within 1.3,
    // so both the attack and the line stay. At 1.35 both must end.
    hero->gameObject().SetPosition({0.0f, 0.0f, 1.25f * archer.attackDistance});
    archer.LifeCycle();
    EXPECT_EQ(archer.currentState, EnemyState::Attack);
    EXPECT_TRUE(archer.rayLine->IsVisible());
    hero->gameObject().SetPosition({0.0f, 0.0f, 1.35f * archer.attackDistance});
    archer.LifeCycle();
    EXPECT_EQ(archer.currentState, EnemyState::MoveToPlayer);
    EXPECT_FALSE(archer.rayLine->IsVisible());
}

TEST_F(EnemyTest, AMeleeSwingLandsEvenWhenTheHeroHasJustSteppedAway) {
    MeleeEnemy& peon = MakeEnemy<MeleeEnemy>(EnemyType::OrcPeon, 3);
    hero->gameObject().SetPosition({0.0f, 0.0f, 50.0f});
    // Called directly with the hero 50 units away: the hit itself does not measure the distance.
    // No frame runs, so no regeneration blurs the exact comparison.
    peon.Attack();
    EXPECT_EQ(hero->hp, 40.0f - peon.attack);
}

TEST_F(EnemyTest, EnemiesOfADeadHeroGiveUpAndWalkBack) {
    MeleeEnemy& peon = MakeEnemy<MeleeEnemy>(EnemyType::OrcPeon, 3);
    // Roused first, so that the walk back below is caused by the hero's death and not by an enemy
    // that never gave chase.
    peon.OnAgro();
    hero->isDeath = true;
    peon.LifeCycle();
    EXPECT_EQ(peon.currentState, EnemyState::MoveToSpawn);
}

TEST_F(EnemyTest, TheTutorialFreezeStopsTheAnimationAndReleasesToTheStoredSpeeds) {
    MeleeEnemy& peon = MakeEnemy<MeleeEnemy>(EnemyType::OrcPeon, 3, {0, 0, 5}, "enemy_melee");
    Animator& anim = *peon.animator;
    EXPECT_EQ(peon.speedAttackAnimation, 1.0f);  // read from the controller at InitEnemy
    // Values other than the controller's 1.0, so the release shows that it restores these fields
    // and not a default.
    peon.speedAttackAnimation = 1.3f;
    peon.speedMoveAnimation = 0.9f;
    peon.StopEnemyForTutor(true);
    EXPECT_EQ(anim.GetFloat("SpeedAttack"), 0.0f);
    peon.StopEnemyForTutor(false);
    EXPECT_EQ(anim.GetFloat("SpeedAttack"), 1.3f);
    EXPECT_EQ(anim.GetFloat("SpeedMove"), 0.9f);
}

TEST_F(EnemyTest, TheEnemyAssetNamesEveryKindWithATemplate) {
    for (EnemyType type : kEnemyTypes) {
        const EnemyItem& item = center->enemyData->GetItem(type);
        EXPECT_GT(item.multyHP, 0.0f);
        // The model's id is built from the enum name, for example "enemies/OrcPeon". Renaming a
        // kind means changing the data with it.
        EXPECT_EQ(item.modelEnemy, "enemies/" + std::string(EnumName(type)));
    }
}

}  // namespace vm

namespace vm {

TEST_F(EnemyTest, EarthquakeTicksDoubleUnderThePowerBonus) {
    BonusManager& bonuses = engine.scene().CreateObject("Bonuses")->AddComponent<BonusManager>();
    Frames(1);
    bonuses.TakeBonus(BonusType::Power);
    ASSERT_TRUE(BonusManager::IsActive(BonusType::Power));
    Enemy& e = MakeEnemy<MeleeEnemy>(EnemyType::OrcWarrior, 30);
    e.hp = e.hpMax = 100000.0f;
    const float tick = center->skillData->GetCurrentValueSkill(ActiveSkillType::Earthquake);
    e.OnEarthquake();
    // Ticks at 0, 1 and 2 s, each worth twice the skill's value.
    Seconds(2.5f);  // three ticks
    EXPECT_FLOAT_EQ(e.hp, 100000.0f - 3.0f * 2.0f * tick);
}

}  // namespace vm
