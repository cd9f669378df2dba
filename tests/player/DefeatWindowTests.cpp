// The defeat window as a player meets it when the hero falls: the staged reveal, the three free
// respawns, the respawn for a video (paid once, or the window back when the video ends early),
// and the way to the menu.
#include "dungeon/EndOfRunFixture.h"
#include "dungeon/RoomDung.h"
#include "platform/ui/Text.h"
#include "player/DefeatWindow.h"

namespace vm {
namespace {

// Adds the steps shared by the defeat tests: killing the hero, waiting for the window, and asking
// which respawn is on offer.
class DefeatWindowTest : public EndOfRunTest {
  protected:
    DefeatWindow& defeat() { return WindowOf<DefeatWindow>(WindowType::DefeatWindow); }
    // The hero falls; the window opens two seconds later and its reveal runs out.
    void Die() {
        hero().ApplyDamage(hero().hp + 1.0f, false);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's next
        // checks still run.
        ASSERT_TRUE(hero().isDeath);
        Seconds(Player::kDefeatDelay + 0.05);
        ASSERT_TRUE(defeat().IsShown());
        // Waits until the staged reveal is over, because the buttons cannot be judged before that.
        Seconds(DefeatWindow::kRevealDelay + 2.6);
    }
    bool FreeOffered() { return Pressable(defeat().btnRespawnFree.Get()); }
    bool AdOffered() { return Pressable(defeat().btnRespawnAds.Get()); }
};

// The rounds build on each other: every free press raises the death count by one, so the hero
// enters the rounds with 0, 1, 2 and 3 used.
TEST_F(DefeatWindowTest, TheFreeRespawnsReadThreeTwoOneThenTheAdPanelTakesOver) {
    StartRun(2);
    const struct {
        int used;
        const char* reads;  // null: no free respawn left
    } cases[] = {{0, "3/3"}, {1, "2/3"}, {2, "1/3"}, {3, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.used);
        EXPECT_EQ(hero().GetFreeCountDeath(), c.used);
        Die();
        // With no free respawn left this check passes whatever the button's state; the button is
        // then tested a second later, below.
        EXPECT_TRUE(Pressable(defeat().btnClaim.Get()) || !c.reads) << "the way to the menu";
        if (c.reads) {
            ASSERT_TRUE(FreeOffered());
            EXPECT_EQ(defeat().txtRespawnBtn->text, c.reads);
            EXPECT_FALSE(AdOffered());
            defeat().btnRespawnFree->Press();
            EXPECT_FALSE(hero().isDeath);
            EXPECT_FALSE(defeat().IsShown());
            Seconds(0.5);
        } else {
            EXPECT_FALSE(FreeOffered());
            EXPECT_TRUE(AdOffered());
            Seconds(1.0);
            EXPECT_TRUE(Pressable(defeat().btnClaim.Get())) << "a second after the ad panel";
        }
    }
    // Three free presses, three events; the fourth round ends at the ad panel without a press.
    EXPECT_EQ(Count("Player_Respawn_Free"), 3);
}

TEST_F(DefeatWindowTest, ARespawnLandsInTheLastClearedRoomWithFullHitPoints) {
    StartRun(2);
    // Noted before the death, so the landing place is compared with the room that was last at that
    // moment.
    RoomDung* last = manager().lastRoom.Get();
    ASSERT_NE(last, nullptr);
    Die();
    defeat().btnRespawnFree->Press();
    EXPECT_EQ(hero().hp, float(hero().hpMax));
    const Vec3 at = hero().gameObject().position();
    // Only x and z are compared; the height is left open.
    EXPECT_NEAR(at.x, last->gameObject().position().x, 1e-3);
    EXPECT_NEAR(at.z, last->gameObject().position().z, 1e-3);
}

TEST_F(DefeatWindowTest, AVideoClosedEarlyBringsTheWindowBackAtItsButtons) {
    ScriptedRewardedSdk& sdk = InstallSdk();
    // All three free respawns count as used, so the window offers the video straight away.
    hero().countFreePlayerDeath.SetValue(3);
    StartRun(2);
    Die();
    ASSERT_TRUE(AdOffered());
    defeat().btnRespawnAds->Press();
    EXPECT_FALSE(defeat().IsShown()) << "hidden while the video plays";
    // Ends the video without a reward, so the hero stays dead and the choice is open again.
    sdk.End(/*rewarded=*/false);
    EXPECT_TRUE(defeat().IsShown());
    EXPECT_TRUE(hero().isDeath);
    EXPECT_TRUE(AdOffered()) << "at its buttons at once, without the reveal";
}

// Two presses must show one video, and a reward reported twice must pay once. The death count
// therefore goes from 1 to 2, not to 3.
TEST_F(DefeatWindowTest, AVideoPaidByBothRoadsRespawnsOnceAndCountsOnce) {
    ScriptedRewardedSdk& sdk = InstallSdk();
    hero().countFreePlayerDeath.SetValue(1);
    StartRun(2);
    Die();
    // Called directly instead of through the button, as free respawns remain at a count of 1 and
    // the ad panel is not the one on offer.
    defeat().OnRespawnAdsPressed();
    defeat().OnRespawnAdsPressed();
    EXPECT_EQ(sdk.shown, 1);
    sdk.End(/*rewarded=*/true, /*rewards=*/2);
    EXPECT_FALSE(hero().isDeath);
    EXPECT_EQ(hero().GetFreeCountDeath(), 2);
    EXPECT_FALSE(defeat().IsShown());
    EXPECT_EQ(Count("Ads_Reward_Respawn"), 1);
}

TEST_F(DefeatWindowTest, LeavingGoesToTheMenuKeepingWhatWasPickedUp) {
    StartRun(2);
    // Added after the run has started, so the summary shows it as the run's own 30 gold.
    wallet().Add(Cost(std::pair{ResourceType::Gold, 30.0f}));
    // Taken after the pickup; leaving must neither remove that gold nor pay it a second time.
    const float gold = Gold();
    Die();
    EXPECT_EQ(defeat().summary.gold.txtValue->text, "30");
    defeat().btnClaim->Press();
    EXPECT_FALSE(defeat().IsShown());
    EXPECT_TRUE(LoadScreenShown());
    EXPECT_FALSE(hero().isDeath);
    EXPECT_EQ(hero().hp, float(hero().hpMax));
    EXPECT_FLOAT_EQ(Gold(), gold);
    // Gives the scene a few frames before checking that the finish room is gone.
    Seconds(0.1);
    EXPECT_EQ(scene().FindObjectOfType<FinishRoom>(), nullptr);
}

}  // namespace
}  // namespace vm
