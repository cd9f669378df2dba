/*
 * Places recording enemies around the hero and checks who is targeted, what a hit costs and how a
 * thrown spear ends. Some tests call the targeting or attack method directly, to look at one
 * decision without the animation; others run frames, so that the update loop and the animation
 * event do the work. Critical hits are made certain or impossible by replacing the static roll,
 * which the fixture clears again.
 */
#include "HeroFixture.h"

namespace vm {

class PlayerCombatTest : public HeroFixture {};

TEST_F(PlayerCombatTest, TheNearestEnemyStrictlyWithinReachIsChosen) {
    const Vec3 at = HeroPosition();
    // The reach is 2.5. This enemy is inside it but farther than the next one, and it is added
    // first, so taking the first match would fail.
    AddEnemy(at + Vec3(2.4f, 0, 0));
    DummyEnemy& near = AddEnemy(at + Vec3(0, 0, 1.0f));
    AddEnemy(at + Vec3(-2.5f, 0, 0));
    hero->FindNearEnemy();
    EXPECT_EQ(hero->currentEnemy.Get(), &near);
}

TEST_F(PlayerCombatTest, AnEnemyAtExactlyTheReachIsNeverChosenButAKeptTargetStays) {
    const Vec3 at = HeroPosition();
    // Exactly on the edge: choosing a target needs a distance strictly below the reach.
    DummyEnemy& edge = AddEnemy(at + Vec3(2.5f, 0, 0));
    hero->FindNearEnemy();
    EXPECT_EQ(hero->currentEnemy.Get(), nullptr);

    edge.gameObject().SetPosition(at + Vec3(2.0f, 0, 0));
    Frames(1);
    ASSERT_EQ(hero->currentEnemy.Get(), &edge);
    // Back at exactly 2.5, where it could not be chosen. Keeping a target allows equality, so one
    // standing on the edge does not flicker in and out.
    edge.gameObject().SetPosition(at + Vec3(2.5f, 0, 0));
    Frames(1);
    EXPECT_EQ(hero->currentEnemy.Get(), &edge);
    EXPECT_TRUE(hero->isAttack);
    EXPECT_TRUE(HeroAnimator().GetBool("Attack"));
}

TEST_F(PlayerCombatTest, DeadEnemiesAreSkippedAndATargetThatDiesIsDropped) {
    const Vec3 at = HeroPosition();
    // At 0.5 the dead enemy is the nearest, so it would win if distance alone decided.
    DummyEnemy& dead = AddEnemy(at + Vec3(0.5f, 0, 0));
    dead.isDeath = true;
    DummyEnemy& alive = AddEnemy(at + Vec3(2.0f, 0, 0));
    Frames(1);
    ASSERT_EQ(hero->currentEnemy.Get(), &alive);
    alive.isDeath = true;
    Frames(1);
    EXPECT_EQ(hero->currentEnemy.Get(), nullptr);
    EXPECT_FALSE(hero->isAttack);
    EXPECT_FALSE(HeroAnimator().GetBool("Attack"));
}

TEST_F(PlayerCombatTest, CriticalRollsFollowTheStatAndTheChanceBonus) {
    // Chance 6 (stat) crits on rolls 1..5; with ChanceBonus (81) on rolls 1..80.
    struct Case {
        float chance;
        int roll;
        bool crit;
    } cases[] = {{6, 1, true},    {6, 5, true},  {6, 6, false},     {81, 80, true},
                 {81, 81, false}, {0, 1, false}, {100, 100, false}, {175, 100, true}};
    // A roll crits when it is strictly below the chance. At chance 100 a roll of 100 therefore
    // still misses, while 175 lies above that roll and hits.
    for (const Case& c : cases)
        EXPECT_EQ(Player::IsCritical(c.chance, c.roll), c.crit) << c.chance << " " << c.roll;

    const float stat = hero->CriticalChance();
    bonuses->TakeBonus(BonusType::ChanceBonus);
    EXPECT_FLOAT_EQ(hero->CriticalChance(), stat + 75.0f);
}

TEST_F(PlayerCombatTest, AHitDealsTheAttackOrTwiceItOnACriticalRoll) {
    DummyEnemy& enemy = AddEnemy(HeroPosition() + Vec3(1, 0, 0));
    // The target is set by hand and no frame runs, so the two calls to Attack() are the whole
    // record of hits.
    hero->currentEnemy = &enemy;
    hero->attack = 9;
    Player::rollCritical = [] { return 100; };
    hero->Attack();
    Player::rollCritical = [] { return 1; };
    // The bonus lifts the chance by 75, so a roll of 1 is critical whatever the stat is.
    bonuses->TakeBonus(BonusType::ChanceBonus);
    hero->Attack();
    ASSERT_EQ(enemy.hits.size(), 2u);
    EXPECT_FLOAT_EQ(enemy.hits[0].damage, 9.0f);
    EXPECT_FALSE(enemy.hits[0].isCrit);
    EXPECT_FLOAT_EQ(enemy.hits[1].damage, 18.0f);
    EXPECT_TRUE(enemy.hits[1].isCrit);
}

TEST_F(PlayerCombatTest, TheAttackAnimationHitsThroughItsEventAboutOncePerSecond) {
    DummyEnemy& enemy = AddEnemy(HeroPosition() + Vec3(1, 0, 0));
    Seconds(5.0);
    // 1 s clip at "SpeedAttack" 1.2: about six hits in five seconds.
    EXPECT_GE(enemy.hits.size(), 5u);
    // The band leaves one hit either way for the time before the first swing and for where the
    // last one falls.
    EXPECT_LE(enemy.hits.size(), 7u);
}

TEST_F(PlayerCombatTest, TheSpearFliesToItsTargetAndTakesHalfItsMaximum) {
    DummyEnemy& enemy = AddEnemy(HeroPosition() + Vec3(6, 0, 0));
    bonuses->TakeBonus(BonusType::Spear);
    AnimationPlayerController& anim = *hero->heroModelManager->currentModel;
    ASSERT_TRUE(anim.spear->gameObject().activeSelf());
    hero->TrowSpear(&enemy);
    // Immortality begins with the throw itself, before any frame has run.
    EXPECT_TRUE(hero->isImmortal);
    Seconds(2.0);
    ASSERT_EQ(enemy.hits.size(), 1u);
    // Half of the dummy's 40 maximum hit points; the hero's attack plays no part. The hit counts
    // as critical although no roll was forced.
    EXPECT_FLOAT_EQ(enemy.hits[0].damage, 20.0f);
    EXPECT_TRUE(enemy.hits[0].isCrit);
    // The end of the throw has to undo everything that taking and throwing the spear set up: the
    // bonus, the spear in the hand, immortality and the stop on moving.
    EXPECT_FALSE(bonuses->CheckActiveBonus(BonusType::Spear));
    EXPECT_FALSE(anim.spear->gameObject().activeSelf());
    EXPECT_FALSE(hero->isImmortal);
    EXPECT_TRUE(Mover().isActive);
}

}  // namespace vm
