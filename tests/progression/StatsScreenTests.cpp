// The hero screen as a player meets it in the menu: the stat rows in unlock order, paying an
// upgrade or being offered a video or the shop, the equipment view with its hero preview, and
// the tutorial steps that never trap a player who cannot pay.
#include "dungeon/EndOfRunFixture.h"
#include "platform/store/Store.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/InventoryUIItem.h"
#include "progression/InventoryView.h"
#include "progression/NotEnoughMoneyWindow.h"
#include "progression/Stat.h"
#include "progression/StatUIItem.h"
#include "progression/StatsConfig.h"
#include "progression/StatsWindow.h"

namespace vm {
namespace {

class StatsScreenTest : public EndOfRunTest {
  protected:
    // The level is set before the window opens because the screen depends on it: at 4 the
    // equipment tab is locked, at 5 it can be pressed.
    StatsWindow& Open(int maxOpenedLvl) {
        manager().lvl.SetValue(maxOpenedLvl);
        WindowManager::Instance()->OpenWindow(WindowType::StatWindow);
        Seconds(0.1);
        return WindowOf<StatsWindow>(WindowType::StatWindow);
    }
    // Also gives the window while it is closed, so a test can call Init() on it before opening it.
    NotEnoughMoneyWindow& offer() {
        return WindowOf<NotEnoughMoneyWindow>(WindowType::NotEnoughMoneyWindow);
    }
    StatUIItem& Row(StatsWindow& w, StatType type) {
        for (const Ref<StatUIItem>& row : w.items)
            if (row->statType() == type) return *row;
        ADD_FAILURE() << "no row";
        return *w.items[0];
    }
    // Takes away all Gold held and then adds the wanted amount, so the balance is exact whatever
    // the test did before. Other resources are untouched.
    void SetGold(float gold) {
        wallet().Remove(Cost(std::pair{ResourceType::Gold, Gold()}));
        wallet().Add(Cost(std::pair{ResourceType::Gold, gold}));
    }
    Stat& stat(StatType type) { return GameDataCenter::Instance()->statsConfig->GetStat(type); }
};

TEST_F(StatsScreenTest, RowsFollowTheUnlockLevelAndKeepTheAssetOrderOnTies) {
    StatsWindow& w = Open(3);
    // The key order of the configuration decides between stats with the same unlock level.
    const auto& order = GameDataCenter::Instance()->statsConfig->stats.keyData;
    ASSERT_EQ(w.items.size(), 7u);
    for (std::size_t i = 1; i < w.items.size(); ++i) {
        const Stat* a = w.items[i - 1]->stat();
        const Stat* b = w.items[i]->stat();
        ASSERT_LE(a->unlockLvl, b->unlockLvl);
        if (a->unlockLvl == b->unlockLvl) {
            // Compares positions in the key list: the iterator found first belongs to the earlier
            // stat.
            EXPECT_LT(std::find(order.begin(), order.end(), a->statType),
                      std::find(order.begin(), order.end(), b->statType));
        }
    }
    // Placed top to bottom in that order.
    for (std::size_t i = 1; i < w.items.size(); ++i)
        EXPECT_GT(w.items[i - 1]->gameObject().GetComponent<RectTransform>()->anchoredPosition.y,
                  w.items[i]->gameObject().GetComponent<RectTransform>()->anchoredPosition.y);
}

TEST_F(StatsScreenTest, TheVideoIsOfferedFromThirtyPercentAboveSeventyAndBelowThreeThousand) {
    // Three conditions must hold together: at least 30% of the price, more than 70 Gold and less
    // than 3000 Gold. 50 of 100 fails on the 70, 200 of 1000 on the share, and 3000 of 9000 on the
    // upper limit. 71 of 236 passes narrowly, as 30% is 70.8.
    const struct {
        float gold, price;
        bool video;
    } cases[] = {{50, 100, false},   {80, 100, true},     {3500, 4000, false}, {500, 1000, true},
                 {200, 1000, false}, {3000, 9000, false}, {71, 236, true},     {70, 100, false}};
    for (const auto& c : cases)
        EXPECT_EQ(NotEnoughMoneyWindow::OffersVideo(c.gold, c.price), c.video)
            << c.gold << " for " << c.price;
}

TEST_F(StatsScreenTest, AnUnaffordableUpgradeOpensTheOfferWithOneChoice) {
    Stat& health = stat(StatType::StartPower);
    health.lvl->SetValue(12);  // a price well above 70 Gold
    StatsWindow& w = Open(3);
    const float price = health.GetCurrentCost()[ResourceType::Gold];
    // One Gold above the stricter of the two lower limits, so the video is offered; the check
    // below makes sure the upgrade still cannot be paid.
    const float enough = std::max(price * 0.3f, 71.0f) + 1.0f;
    ASSERT_LT(enough, price);
    const struct {
        float gold;
        bool video;
    } cases[] = {{0.0f, false}, {enough, true}, {price * 0.3f - 1.0f, false}};
    // No Gold, enough for the video, and one Gold under the 30% share. Exactly one of the two
    // buttons is shown each time.
    for (const auto& c : cases) {
        SetGold(c.gold);
        Row(w, StatType::StartPower).btnUpgrade->Press();
        ASSERT_TRUE(offer().IsShown()) << c.gold;
        EXPECT_EQ(offer().btnWatch->gameObject().activeSelf(), c.video) << c.gold;
        EXPECT_EQ(offer().btnGoToShop->gameObject().activeSelf(), !c.video) << c.gold;
        // Closed before the next round, so each press has to open the offer again and is counted
        // as one event.
        offer().btnClose->Press();
        EXPECT_FALSE(offer().IsShown());
    }
    EXPECT_EQ(health.GetLvlStat(), 12);
    EXPECT_EQ(Count("Show_Not_Enough_Money_Window"), 3);
    EXPECT_EQ(Count("Show_Orvia_Adventure_Window"), 0);
}

TEST_F(StatsScreenTest, TheVideoUpgradePaysOncePerRequestAndNeverPastTheMaximum) {
    // The test decides when the video ends and how often it reports a reward.
    ScriptedRewardedSdk& sdk = InstallSdk();
    StatsWindow& w = Open(3);
    Stat& health = stat(StatType::StartPower);
    const int before = health.GetLvlStat();
    SetGold(0.0f);
    // Tells the offer which stat it upgrades; this has to come before the watch button is used.
    offer().Init(health, /*conditionGoToShop=*/false);
    WindowManager::Instance()->OpenWindow(WindowType::NotEnoughMoneyWindow);
    offer().btnWatch->Press();
    EXPECT_FALSE(offer().IsShown());
    // The reward is reported twice for one request, yet the level may rise by only one.
    sdk.End(/*rewarded=*/true, /*rewards=*/2);
    EXPECT_EQ(health.GetLvlStat(), before + 1);
    EXPECT_EQ(Row(w, StatType::StartPower).lvlStat->text, std::to_string(before + 1));

    health.lvl->SetValue(health.maxLvl);
    offer().Init(health, false);
    // The offer is closed by now, so its handler is called directly, with the stat already at its
    // maximum.
    offer().OnWatchPressed();
    sdk.End(true);
    EXPECT_EQ(health.GetLvlStat(), health.maxLvl) << "a late reward stops at the maximum";
}

TEST_F(StatsScreenTest, APaidUpgradeRaisesTheRowAndSpendsTheGold) {
    StatsWindow& w = Open(3);
    Stat& health = stat(StatType::StartPower);
    // Read before the press, since the price belongs to the current level.
    const float price = health.GetCurrentCost()[ResourceType::Gold];
    // The extra 5 Gold must be all that is left, which shows that exactly the price was taken.
    SetGold(price + 5.0f);
    const int before = health.GetLvlStat();
    Row(w, StatType::StartPower).btnUpgrade->Press();
    EXPECT_EQ(health.GetLvlStat(), before + 1);
    EXPECT_FLOAT_EQ(Gold(), 5.0f);
    EXPECT_FALSE(offer().IsShown());
}

TEST_F(StatsScreenTest, TheEquipmentTabOpensFromLevelFiveWithTheTurningHeroPreview) {
    StatsWindow& four = Open(4);
    EXPECT_FALSE(four.btnInventory->interactable);
    // Closed first, so the second Open() really opens the screen again at the new level.
    four.HideWindow();
    StatsWindow& w = Open(5);
    ASSERT_TRUE(w.btnInventory->interactable);
    w.btnInventory->Press();
    // Both views stay in the window; the tab switches between them through their alpha.
    EXPECT_EQ(w.viewInventory->alpha, 1.0f);
    EXPECT_EQ(w.viewStats->alpha, 0.0f);
    InventoryView& view = *w.inventoryView;
    EXPECT_TRUE(view.isRotate);
    ASSERT_NE(view.preview.Get(), nullptr);
    EXPECT_NE(view.preview->texture, nullptr) << "the preview camera's picture";
    EXPECT_EQ(view.currentItem, ItemInventoryType::Sword) << "selected even before it is found";
    EXPECT_FALSE(view.uiItems[2]->btnItem->interactable) << "not found yet";
    w.btnStats->Press();
    // Leaving the tab stops the turning of the hero.
    EXPECT_FALSE(view.isRotate);
}

TEST_F(StatsScreenTest, ADamageStepThatCannotBePaidLeavesTheScreenOpenAndDoesNotComeBack) {
    // 1 means the step is due. It is stored before opening, as the window decides on the step when
    // it opens.
    Store::Get().SetInt("Damage_Tutor", 1);
    SetGold(0.0f);
    StatsWindow& w = Open(4);
    // The step counts as done even though it could not be paid, so it will not return at the next
    // opening.
    EXPECT_EQ(Store::Get().GetInt("Damage_Tutor", 0), 2);
    for (const Ref<StatUIItem>& row : w.items)
        EXPECT_FALSE(row->tutorPanel->activeSelf()) << "no row is covered";
    EXPECT_FALSE(w.shadowBGTutor_1->activeSelf());
}

TEST_F(StatsScreenTest, AnAffordableDamageStepCoversTheOtherRowsAndPointsAtAttack) {
    Store::Get().SetInt("Damage_Tutor", 1);
    SetGold(100000.0f);
    StatsWindow& w = Open(4);
    // Every row except the one to be upgraded is covered, which leaves a single possible press.
    for (const Ref<StatUIItem>& row : w.items)
        EXPECT_EQ(row->tutorPanel->activeSelf(),
                  row->statType() != StatType::ValueBonusPowerForKill);
    // The second row is the attack row, following the unlock order; the next test relies on the
    // same index.
    EXPECT_TRUE(w.items[1]->FingerShown());
}

}  // namespace
}  // namespace vm

namespace vm {
namespace {

TEST_F(StatsScreenTest, AVideoUpgradeToLevelFourEndsTheStepPointingAtItsRow) {
    ScriptedRewardedSdk& sdk = InstallSdk();
    Store::Get().SetInt("Damage_Tutor", 1);
    Stat& attack = stat(StatType::ValueBonusPowerForKill);
    attack.lvl->SetValue(3);
    // Exactly the price, so the step counts as affordable and starts.
    SetGold(attack.GetCurrentCost()[ResourceType::Gold]);
    StatsWindow& w = Open(4);
    StatUIItem& row = *w.items[1];
    ASSERT_TRUE(row.FingerShown());
    // The Gold is taken away only after the finger is shown; the level can then rise through the
    // video alone, and that path has to end the step too.
    SetGold(0.0f);
    offer().Init(attack, /*conditionGoToShop=*/false);
    offer().OnWatchPressed();
    sdk.End(/*rewarded=*/true);
    EXPECT_EQ(attack.GetLvlStat(), 4);
    EXPECT_FALSE(row.FingerShown());
}

TEST_F(StatsScreenTest, AnEquipmentStepWithoutTheScrollsForTheSwordDimsNothing) {
    // 2 means the equipment step is due; it is moved on to 3 although the sword cannot be paid
    // for.
    Store::Get().SetInt("Inventory_Tutor", 2);
    SetGold(0.0f);
    StatsWindow& w = Open(5);
    w.btnInventory->Press();
    EXPECT_EQ(Store::Get().GetInt("Inventory_Tutor", 0), 3) << "not repeated";
    EXPECT_FALSE(w.shadowBGTutor_1->activeSelf());
    EXPECT_FALSE(w.inventoryView->finger_1->activeSelf());
}

}  // namespace
}  // namespace vm
