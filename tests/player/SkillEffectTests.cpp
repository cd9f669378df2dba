/*
 * Checks the reach, damage and duration of the hero's active skills, and how they combine with
 * bonuses and with death. Going through ApplySkill() and running time covers the whole sequence,
 * including the spell of immortality and standing still; calling the effect directly covers the
 * damage alone. Berserk adds to the attack and speed, so its tests record both beforehand and
 * expect exactly those values back, however it ends.
 */
#include "HeroFixture.h"
#include "economy/Balance.h"

namespace vm {

class SkillEffectTest : public HeroFixture {
  protected:
    // Expected amounts are read from the same skill data the hero uses, so a change in balance
    // does not break the tests.
    float Skill(ActiveSkillType t) { return center->skillData->GetCurrentValueSkill(t); }
};

TEST_F(SkillEffectTest, SplashHitsEnemiesStrictlyCloserThanFour) {
    // A roll of 100 rules out a critical here, so the plain skill value is what must arrive.
    Player::rollCritical = [] { return 100; };
    DummyEnemy& inside = AddEnemy(HeroPosition() + Vec3(3.9f, 0, 0));
    DummyEnemy& edge = AddEnemy(HeroPosition() + Vec3(0, 0, 4.0f));
    hero->ApplySkill(ActiveSkillType::Splash);
    // The hero is protected and held still from the call on, and set free again within the second
    // that follows.
    EXPECT_TRUE(hero->isImmortal);
    EXPECT_FALSE(Mover().isActive);
    Seconds(1.0);
    ASSERT_EQ(inside.hits.size(), 1u);
    EXPECT_FLOAT_EQ(inside.hits[0].damage, Skill(ActiveSkillType::Splash));
    EXPECT_TRUE(edge.hits.empty());
    EXPECT_FALSE(hero->isImmortal);
    EXPECT_TRUE(Mover().isActive);
}

TEST_F(SkillEffectTest, SplashDoublesOnACriticalOrUnderPowerButNeverMore) {
    DummyEnemy& enemy = AddEnemy(HeroPosition() + Vec3(1, 0, 0));
    const float v = Skill(ActiveSkillType::Splash);
    Player::rollCritical = [] { return 1; };
    bonuses->TakeBonus(BonusType::ChanceBonus);
    bonuses->TakeBonus(BonusType::Power);
    // Called directly, so the hit lands without an animation. The critical and the power bonus
    // both apply, yet the damage is 2v and not 4v.
    hero->Splash();
    ASSERT_EQ(enemy.hits.size(), 1u);
    EXPECT_FLOAT_EQ(enemy.hits[0].damage, 2.0f * v);
    EXPECT_TRUE(enemy.hits[0].isCrit);
}

TEST_F(SkillEffectTest, EarthquakeSlowsEnemiesStrictlyCloserThanSeven) {
    // The two enemies stand on opposite sides, 0.1 apart in distance, so the strict limit of 7 is
    // what separates them.
    DummyEnemy& inside = AddEnemy(HeroPosition() + Vec3(6.9f, 0, 0));
    DummyEnemy& edge = AddEnemy(HeroPosition() + Vec3(-7.0f, 0, 0));
    hero->ApplySkill(ActiveSkillType::Earthquake);
    Seconds(1.0);
    EXPECT_TRUE(inside.isEarthquake);
    EXPECT_FALSE(edge.isEarthquake);
    EXPECT_FALSE(hero->isImmortal);
}

TEST_F(SkillEffectTest, BerserkLastsTenSecondsThenGivesItsAdditionsBack) {
    const int attack = hero->attack;
    const float speed = Mover().speed;
    // The addition is cut to a whole number because attack is an int; adding and taking back must
    // use the same figure.
    const int add = int(Skill(ActiveSkillType::Berserk));
    hero->ApplySkill(ActiveSkillType::Berserk);
    EXPECT_EQ(hero->attack, attack + add);
    EXPECT_FLOAT_EQ(Mover().speed, speed + 2.0f);
    EXPECT_FLOAT_EQ(HeroAnimator().GetFloat("SpeedAttack"),
                    Balance::GetValueSpeedAttackForBerserk(1));
    // The checks at 9.9 s and 10.1 s bracket the end of the ten seconds.
    Seconds(9.9);
    EXPECT_EQ(hero->attack, attack + add);
    Seconds(0.2);
    EXPECT_EQ(hero->attack, attack);
    EXPECT_FLOAT_EQ(Mover().speed, speed);
    EXPECT_FLOAT_EQ(HeroAnimator().GetFloat("SpeedAttack"), 1.2f);
}

TEST_F(SkillEffectTest, BerserkCutShortByDeathOrTheFinishTakesItsAdditionsBack) {
    const int attack = hero->attack;
    const float speed = Mover().speed;
    hero->ApplySkill(ActiveSkillType::Berserk);
    hero->ApplyDamage(10000.0f, false);
    EXPECT_EQ(hero->attack, attack);
    EXPECT_FLOAT_EQ(Mover().speed, speed);
    EXPECT_FLOAT_EQ(HeroAnimator().GetFloat("SpeedAttack"), 1.2f);
    // A dead hero does not go berserk, so it has to be brought back before the second case.
    hero->RespawnPlayer();
    hero->ApplySkill(ActiveSkillType::Berserk);
    hero->FinishDung();
    EXPECT_EQ(hero->attack, attack);
    Seconds(11.0);  // the killed end never runs: nothing is taken twice
    EXPECT_EQ(hero->attack, attack);
}

TEST_F(SkillEffectTest, EndingBerserkDuringFlashKeepsTheFlashSpeed) {
    // Flash is made to last 20 s, and before it is taken, so that it outlives berserk.
    bonuses->bonusConfig->bonusDataItems.Find(BonusType::Flash)->time = 20.0f;
    hero->ApplySkill(ActiveSkillType::Berserk);
    bonuses->TakeBonus(BonusType::Flash);
    Seconds(10.1);
    // The flash speed is 1.3 times the movement stat. When berserk ends, the speed must be exactly
    // that, with neither berserk's 2 still in it nor 2 taken off it.
    const float flash = center->statsConfig->GetCurrentValueStat(StatType::SpeedMove) * 1.3f;
    EXPECT_TRUE(bonuses->CheckActiveBonus(BonusType::Flash));
    EXPECT_FLOAT_EQ(Mover().speed, flash);
}

}  // namespace vm
