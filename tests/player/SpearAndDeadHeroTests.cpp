// The spear as the player sees it, a throw whose target is gone, the quest the hero's hits
// feed, and a dead hero that stays dead whatever is pressed.
#include "HeroFixture.h"
#include "core/ChildBinding.h"
#include "platform/render/MeshRenderer.h"
#include "progression/QuestManager.h"

namespace vm {

// Helpers for telling the two kinds of spear apart: the one in the hand, which is part of the
// hero's model, and the one in flight, found by searching the scene.
class SpearTest : public HeroFixture {
  protected:
    // Meshes of `o` the renderer draws this frame.
    static int DrawnMeshes(const GameObject& o) {
        int n = 0;
        // An enabled mesh with zero alpha does not count, since the player would not see it.
        for (MeshRenderer* m : o.GetComponentsInChildren<MeshRenderer>())
            n += m->IsActiveAndEnabled() && m->colour.w > 0.0f ? 1 : 0;
        return n;
    }
    // The spear in the hand is a Spear too, so isFly is what picks out the thrown one. The result
    // is null until the spear has left the hand.
    Spear* Flying() {
        for (Spear* s : engine.scene().FindObjectsOfType<Spear>())
            if (s->isFly) return s;
        return nullptr;
    }
    AnimationPlayerController& Anim() { return *hero->heroModelManager->currentModel; }
};

TEST_F(SpearTest, TheSpearIsSeenInTheHandInsteadOfTheSwordAndThenInFlightTipFirst) {
    DummyEnemy& enemy = AddEnemy(HeroPosition() + Vec3(8, 0, 0));
    GameObject& hand = Anim().spear->gameObject();
    // Before the bonus is taken the spear is part of the model but must not be seen.
    EXPECT_EQ(DrawnMeshes(hand), 0);
    bonuses->TakeBonus(BonusType::Spear);
    EXPECT_GT(DrawnMeshes(hand), 0);
    for (const char* name : {"SwordPlain", "SwordEquipped"}) {
        // activeInHierarchy is checked, so it does not matter whether the sword or something above
        // it is switched off.
        GameObject* sword = FindDescendant(Anim().gameObject(), name);
        ASSERT_NE(sword, nullptr) << name;
        EXPECT_FALSE(sword->activeInHierarchy()) << name;
    }

    hero->TrowSpear(&enemy);
    Spear* flying = nullptr;
    // The spear leaves the hand partway through the throw, so the test steps frame by frame until
    // it appears, for two seconds at most.
    for (int i = 0; i < 120 && !flying; ++i) {
        Frames(1);
        flying = Flying();
    }
    ASSERT_NE(flying, nullptr);
    // Two more frames let the spear get under way before its visibility and direction are checked.
    Frames(2);
    EXPECT_GT(DrawnMeshes(flying->gameObject()), 0);
    EXPECT_EQ(DrawnMeshes(hand), 0);
    // The model's tip (its head) lies ahead of its shaft along the flight.
    GameObject* head = flying->gameObject().Find("SpearModel/Spear/Head");
    ASSERT_NE(head, nullptr);
    // The spear aims at a point kAimHeight above the enemy's position, so the direction is taken
    // to that point and not to the ground.
    const Vec3 toEnemy = enemy.gameObject().position() + Vec3(0, Spear::kAimHeight, 0) -
                         flying->gameObject().position();
    // A positive product means the head lies on the enemy's side of the spear's origin; a spear
    // flying backwards would give a negative one.
    EXPECT_GT(glm::dot(head->position() - flying->gameObject().position(), toEnemy), 0.0f);
    Seconds(2.0);
    EXPECT_EQ(enemy.hits.size(), 1u);
}

TEST_F(SpearTest, AThrowAtATargetThatIsGoneGivesTheSpearUpAndLeavesTheHeroMortal) {
    bonuses->TakeBonus(BonusType::Spear);
    // With no target nothing can be hit, so the throw has to clean up without a landing. Otherwise
    // the hero would stay immortal and keep the bonus.
    hero->TrowSpear(nullptr);
    Seconds(1.0);
    EXPECT_FALSE(hero->isImmortal);
    EXPECT_FALSE(bonuses->CheckActiveBonus(BonusType::Spear));
    EXPECT_FALSE(Anim().spear->gameObject().activeSelf());
    // Real damage is applied as well, because the flag alone would not show that the hero can be
    // hurt again.
    hero->ApplyDamage(5.0f, false);
    EXPECT_LT(hero->hp, float(hero->hpMax));
}

TEST_F(SpearTest, HitsAndTheSpearFeedTheCollectPowerQuest) {
    auto& quests = engine.scene().CreateObject("Quests")->AddComponent<QuestManager>();
    // One frame lets the manager start before its quests are read.
    Frames(1);
    Quest* power = nullptr;
    for (const auto& q : quests.quests)
        if (q->questType == QuestType::CollectPower) power = q.get();
    ASSERT_NE(power, nullptr);
    // Progress is compared with this starting value, so the test does not depend on the quest
    // beginning at zero.
    const float start = power->progress;

    DummyEnemy& enemy = AddEnemy(HeroPosition() + Vec3(1, 0, 0));
    hero->currentEnemy = &enemy;
    hero->attack = 9;
    Player::rollCritical = [] { return 100; };  // no critical
    hero->Attack();
    EXPECT_FLOAT_EQ(power->progress, start + 9.0f);
    Player::rollCritical = [] { return 1; };
    bonuses->TakeBonus(BonusType::ChanceBonus);
    hero->Attack();  // a critical counts twice the attack
    // 9 from the first hit and 2 * 9 from the critical make 27.
    EXPECT_FLOAT_EQ(power->progress, start + 27.0f);
    // The spear needs two seconds of running frames below. An enemy left in reach would be struck
    // by the sword meanwhile and add to the progress.
    enemy.gameObject().SetPosition(HeroPosition() + Vec3(-20, 0, 0));  // out of reach

    DummyEnemy& far = AddEnemy(HeroPosition() + Vec3(6, 0, 0));
    // Half of 30 is 15, which differs from both the plain 9 and the critical 18, so the spear's
    // share cannot be mistaken for a sword hit.
    far.hpMax = 30.0f;
    bonuses->TakeBonus(BonusType::Spear);
    hero->currentEnemy = nullptr;
    hero->TrowSpear(&far);
    Seconds(2.0);
    EXPECT_FLOAT_EQ(power->progress, start + 27.0f + 15.0f);  // half the target's maximum
}

class DeadHeroTest : public HeroFixture {
  protected:
    void SetUp() override {
        HeroFixture::SetUp();
        // Moving is switched on first, so that finding it off afterwards is the work of the death.
        Mover().OnMovingPlayer();
        hero->ApplyDamage(hero->hp, false);
        ASSERT_TRUE(hero->isDeath);
        ASSERT_FALSE(Mover().isActive);
    }
};

TEST_F(DeadHeroTest, NoSkillBringsTheHeroBackOrLetsItFight) {
    // At a distance of 1 the enemy is within reach of the sword, Splash and Earthquake alike, so
    // distance cannot explain a lack of hits.
    DummyEnemy& enemy = AddEnemy(HeroPosition() + Vec3(1, 0, 0));
    for (ActiveSkillType type :
         {ActiveSkillType::Splash, ActiveSkillType::Berserk, ActiveSkillType::Earthquake}) {
        hero->ApplySkill(type);
        // Longer than the one second in which a living hero's Splash or Earthquake runs its
        // course, so a late end that switched moving back on would show up here.
        Seconds(1.5);
        EXPECT_FALSE(Mover().isActive) << EnumName(type);
        EXPECT_FALSE(hero->isImmortal) << EnumName(type);
        EXPECT_FALSE(hero->isBerserk) << EnumName(type);
    }
    // Further time for a delayed hit or an ordinary attack to come through, before the enemy's
    // record is checked.
    Seconds(5.0);
    EXPECT_TRUE(enemy.hits.empty());
    EXPECT_TRUE(hero->isDeath);
}

}  // namespace vm
