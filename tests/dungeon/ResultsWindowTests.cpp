// The results window as a player meets it after the finish: the timed show, the way back to the
// menu, and the multiply offer paying once.
#include "dungeon/EndOfRunFixture.h"
#include "dungeon/StatisticBar.h"
#include "dungeon/StatisticWindow.h"
#include "platform/ui/Text.h"

namespace vm {
namespace {

// The tests share one order: start a run, put pickups in the wallet, finish, then let game time
// pass. Pickups must come before Finish, because the window takes its gold and scroll figures when
// it opens. Times in these tests count from kRevealDelay, the pause before the first item appears.
class ResultsWindowTest : public EndOfRunTest {
  protected:
    StatisticWindow& results() { return WindowOf<StatisticWindow>(WindowType::StatisticWindow); }
    // Gold picked up in the run (the wallet holds it, as pickups put it there).
    void GainGold(float amount) { wallet().Add(Cost(std::pair{ResourceType::Gold, amount})); }
    // Reads one axis as the measure of the reveal: 0 is still hidden, 1 is fully grown.
    static float ScaleOf(const Ref<GameObject>& o) { return o->localScale().x; }
};

TEST_F(ResultsWindowTest, LevelOneShowsStarsTimeRoomsAndGoldThenTheButtonBackToLevelTwo) {
    StartRun(1);
    GainGold(100.0f);
    Finish();
    StatisticWindow& w = results();
    ASSERT_TRUE(w.IsShown());
    EXPECT_EQ(w.countStars, manager().CalcStarsAfterComplete());
    EXPECT_FALSE(Pressable(w.btnMainMenu.Get())) << "no button before the show ends";
    for (const Ref<GameObject>& star : w.starsFull) EXPECT_EQ(ScaleOf(star), 0.0f);

    // The checks that follow sit between two moments of the show. At 2.4 s the stars, time and
    // rooms are in place; one more second makes 3.4 s, by when the gold has been counted and the
    // button can be pressed.
    Seconds(StatisticWindow::kRevealDelay + 2.4);
    for (int i = 0; i < w.countStars; ++i) EXPECT_NEAR(ScaleOf(w.starsFull[i]), 1.0f, 1e-3);
    EXPECT_NEAR(ScaleOf(w.summary.timePanel), 1.0f, 1e-3);
    EXPECT_EQ(w.summary.txtTime->text, manager().GetTime());
    EXPECT_EQ(w.summary.barRooms->txtProgress->text,
              std::to_string(manager().GetCurrentRooms()) + "/" +
                  std::to_string(manager().GetMaxCountRooms()));
    EXPECT_FALSE(w.summary.scroll.item->activeSelf()) << "no scrolls were gained";

    Seconds(1.0);
    EXPECT_EQ(w.summary.gold.txtValue->text, "100");
    ASSERT_TRUE(Pressable(w.btnMainMenu.Get()));
    EXPECT_EQ(w.addPanel->alpha, 0.0f) << "no offer while the highest opened level is 2";
    // The press closes the window and raises the load screen at once, while the dungeon is looked
    // for only a tenth of a second later, since its removal need not be done within the press.
    w.btnMainMenu->Press();
    EXPECT_FALSE(w.IsShown());
    EXPECT_TRUE(LoadScreenShown());
    Seconds(0.1);
    EXPECT_EQ(scene().FindObjectOfType<FinishRoom>(), nullptr) << "the dungeon is gone";
    EXPECT_EQ(manager().GetMaxOpenedLvl(), 2);
    EXPECT_FALSE(hero().isDeath);
}

TEST_F(ResultsWindowTest, ARunWithoutGoldStillGetsItsMenuButtonWithoutPulseOrOffer) {
    StartRun(3);
    Finish();
    StatisticWindow& w = results();
    EXPECT_FALSE(w.summary.gold.item->activeSelf());
    // Without a gold row the button comes at 1.5 s, so 1.3 s is just before it and 1.3 + 0.7 = 2.0
    // s is after it.
    Seconds(StatisticWindow::kRevealDelay + 1.3);
    EXPECT_FALSE(Pressable(w.btnMainMenu.Get()));
    Seconds(0.7);
    EXPECT_TRUE(Pressable(w.btnMainMenu.Get())) << "the button comes at 1.5 s";
    // This reaches 6.0 s, past the 4.8 s at which a run with gold has its offer ready, so an offer
    // that was merely late would be caught here.
    Seconds(4.0);
    EXPECT_EQ(w.addPanel->alpha, 0.0f);
    EXPECT_FALSE(w.summary.delay.IsActive()) << "no pulse";
}

TEST_F(ResultsWindowTest, TheOfferPaysTheBonusFixedAtOpeningOnceEvenWithBothRoadsAndLateSpending) {
    ScriptedRewardedSdk& sdk = InstallSdk();
    StartRun(3);
    GainGold(100.0f);
    Finish();
    StatisticWindow& w = results();
    // The multiplier is one more than the stars, with 2 as the lowest. For 100 gold the window
    // shows 400 at three stars, 300 at two and 200 otherwise.
    const float factor = w.countStars == 3 ? 4.0f : w.countStars == 2 ? 3.0f : 2.0f;
    EXPECT_FLOAT_EQ(w.goldReward, 100.0f * factor);
    Seconds(StatisticWindow::kRevealDelay + 4.8);
    ASSERT_TRUE(Pressable(w.btnClaim2x.Get())) << "the offer is made from level 3";
    EXPECT_EQ(w.txtGold->text, std::to_string(int(100.0f * factor)));

    w.btnClaim2x->Press();
    // The second press lands after the first has already closed the window; it must start no
    // second video and log no second event.
    w.btnClaim2x->Press();
    EXPECT_EQ(sdk.shown, 1);
    EXPECT_FALSE(w.IsShown());
    EXPECT_EQ(Count("Ads_Reward_2x"), 1);
    // Gold spent while the video plays does not change what it pays.
    wallet().Remove(Cost(std::pair{ResourceType::Gold, 50.0f}));
    // Read after the spending, so the difference below is the payment alone. The 100 picked up are
    // already in the wallet, so the video adds only the rest: at three stars 400 - 100 = 300,
    // whatever was spent meanwhile.
    const float before = Gold();
    // The video's end reports two rewards for one showing, and the balance may still rise by a
    // single payment.
    sdk.End(/*rewarded=*/true, /*rewards=*/2);
    EXPECT_FLOAT_EQ(Gold(), before + 100.0f * (factor - 1.0f));
    EXPECT_TRUE(LoadScreenShown());
    Seconds(0.1);
    EXPECT_EQ(scene().FindObjectOfType<FinishRoom>(), nullptr);
}

TEST_F(ResultsWindowTest, AnOfferVideoClosedEarlyReturnsToTheMenuWithTheNormalGold) {
    ScriptedRewardedSdk& sdk = InstallSdk();
    StartRun(3);
    GainGold(100.0f);
    Finish();
    StatisticWindow& w = results();
    Seconds(StatisticWindow::kRevealDelay + 4.8);
    // The run's own 100 gold was paid in at pickup, so a video without a reward must leave this
    // figure exactly as it is.
    const float before = Gold();
    w.btnClaim2x->Press();
    ASSERT_FALSE(LoadScreenShown());
    sdk.End(/*rewarded=*/false);
    EXPECT_FLOAT_EQ(Gold(), before);
    EXPECT_TRUE(LoadScreenShown()) << "back to the menu, not an empty screen";
}

TEST_F(ResultsWindowTest, AScrollRowDelaysEverythingAfterItByHalfASecond) {
    StartRun(2);
    GainGold(40.0f);
    wallet().Add(Cost(std::pair{ResourceType::Scroll, 5.0f}));
    Finish();
    StatisticWindow& w = results();
    ASSERT_TRUE(w.summary.scroll.item->activeSelf());
    // The same 3.4 s are enough in the level one test, which has no scroll row. Here the button is
    // due at 3.5 s, so it is still missing now and present at 3.9 s.
    Seconds(StatisticWindow::kRevealDelay + 3.4);
    EXPECT_FALSE(Pressable(w.btnMainMenu.Get())) << "3.5 s with the scroll row";
    Seconds(0.5);
    EXPECT_TRUE(Pressable(w.btnMainMenu.Get()));
    EXPECT_EQ(w.summary.scroll.txtValue->text, "5");
}

TEST_F(ResultsWindowTest, AFinishedLevelTakesNoDamageSoNoDefeatOpensOverTheResults) {
    StartRun(1);
    FinishRoom* finish = scene().FindObjectOfType<FinishRoom>();
    // Finish is called on the room directly and the blow follows in the same frame, before the
    // results have opened. That is the gap in which a death could still bring up the defeat
    // window.
    finish->Finish();
    hero().ApplyDamage(10000.0f, false);
    EXPECT_FALSE(hero().isDeath);
    Seconds(3.0);
    EXPECT_FALSE(WindowManager::Instance()->Find(WindowType::DefeatWindow)->IsShown());
    EXPECT_TRUE(results().IsShown());
}

}  // namespace
}  // namespace vm
