// The shop as a player meets it in the menu: packs that buy for gems and refuse without them,
// the free coins' one claim and three videos a day, and their day counted from the clock.
#include "core/FloatExtension.h"
#include "dungeon/EndOfRunFixture.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Time.h"
#include "platform/localization/LocalizationTable.h"
#include "platform/ui/Text.h"
#include "services/FreeCoins.h"
#include "services/ShopPacks.h"
#include "services/ShopUIItem.h"
#include "services/ShopWindow.h"

namespace vm {
namespace {

// Extends the end-of-run fixture with a clock the test moves by hand, since the free coins depend
// on the time of day.
class ShopTest : public EndOfRunTest {
  protected:
    void SetUp() override {
        EndOfRunTest::SetUp();
        // Noon leaves exactly 12 hours to midnight, the figure the countdown checks expect. It is
        // set after the base SetUp, so what that started has already seen another clock.
        clock = std::make_shared<ManualClock>(DateTime::FromCivil(2026, 3, 10, 12));
        Time::SetClock(clock);
    }
    void TearDown() override {
        EndOfRunTest::TearDown();
        // The clock is global, so the system one is put back for the tests that follow.
        Time::SetClock(std::make_shared<SystemClock>());
    }
    ShopWindow& Open() {
        WindowManager::Instance()->OpenWindow(WindowType::Shop);
        Seconds(0.1);
        // WindowOf is called after the window has been opened and has had 0.1 s to run.
        ShopWindow& shop = WindowOf<ShopWindow>(WindowType::Shop);
        // The day begins on the test's clock, as on a fresh install.
        shop.freeCoins->lastUpdateTime.SetValue(0);
        // Must come after the zero above: it begins the day anew from the manual clock, replacing
        // a day start that may have been taken from the clock used during the base SetUp.
        shop.freeCoins->InitTime();
        return shop;
    }
    float Held(ResourceType t) { return wallet()[t]; }
    // Searches from the newest event back, so it describes the latest press. It returns null if
    // there is none. The pointer leads into the recorder's list, so fetch it again after each
    // press instead of keeping it.
    const RecordedEvent* Last(const std::string& name) const {
        for (auto it = analytics->events.rbegin(); it != analytics->events.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    std::shared_ptr<ManualClock> clock;
};

TEST_F(ShopTest, TheFourPacksAreTheProposedOnes) {
    auto packs = LoadShopPacks();
    ASSERT_TRUE(packs) << packs.errors()[0];
    const struct {
        float gems;
        ResourceType gives;
        float amount;
    } expected[] = {{20, ResourceType::Gold, 1000},
                    {60, ResourceType::Gold, 3500},
                    {20, ResourceType::Scroll, 50},
                    {60, ResourceType::Scroll, 180}};
    ASSERT_EQ(packs.value()->packs.size(), 4u);
    // The order matters as well as the content: the shop's items follow it, and the purchase test
    // takes items 0 and 2 as the first gold and the first scroll pack.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(packs.value()->packs[i].costItem[ResourceType::Gem], expected[i].gems);
        EXPECT_EQ(packs.value()->packs[i].rewardItem[expected[i].gives], expected[i].amount);
    }
}

TEST_F(ShopTest, APackBuysForGemsAndRefusesWithoutThemSayingWhichInItsEvent) {
    ShopWindow& shop = Open();
    ASSERT_EQ(shop.items.size(), 4u);
    ShopUIItem& gold = *shop.items[0];
    EXPECT_EQ(gold.valueReward->text, FloatExtension::Format(1000.0f) + " GOLD");
    EXPECT_EQ(gold.valueCost->text, "20");
    // 25 gems pay for one pack at 20 and leave 5, too few for a second.
    wallet().Add(Cost(std::pair{ResourceType::Gem, 25.0f}));
    // Gold is compared with this starting amount, so the test does not depend on what the fixture
    // put in the wallet.
    const float before = Gold();
    gold.btn->Press();
    EXPECT_FLOAT_EQ(Gold(), before + 1000.0f);
    EXPECT_FLOAT_EQ(Held(ResourceType::Gem), 5.0f);
    ASSERT_NE(Last("Buy_Gold_Pack"), nullptr);
    // Success is 1 for a purchase and 0 for a refusal. Value carries the amount the pack gives,
    // not its price.
    EXPECT_EQ(Last("Buy_Gold_Pack")->params.at("Success"), 1);
    EXPECT_EQ(Last("Buy_Gold_Pack")->params.at("Value"), 1000);

    gold.btn->Press();  // 5 gems: refused
    EXPECT_FLOAT_EQ(Gold(), before + 1000.0f);
    EXPECT_FLOAT_EQ(Held(ResourceType::Gem), 5.0f);
    EXPECT_EQ(Count("Buy_Gold_Pack"), 2) << "sent on every press";
    EXPECT_EQ(Last("Buy_Gold_Pack")->params.at("Success"), 0);

    // The first scroll pack also costs 20 gems and 5 are left, so it is refused. Its event name
    // follows the resource it gives.
    shop.items[2]->btn->Press();
    EXPECT_EQ(Last("Buy_Scroll_Pack")->params.at("Success"), 0);
}

TEST_F(ShopTest, FreeCoinsGiveOneClaimAndThreeVideosThenComeBackTomorrow) {
    ScriptedRewardedSdk& sdk = InstallSdk();
    ShopWindow& shop = Open();
    FreeCoins& coins = *shop.freeCoins;
    const LocalizationTable& texts = LocalizationTable::Instance();
    EXPECT_EQ(coins.txtOnBtn->text, texts.Get("Free"));
    const float before = Gold();
    // The first press of the day is the free claim: it pays 100 at once and turns the button text
    // to Watch.
    coins.btn->Press();
    EXPECT_FLOAT_EQ(Gold(), before + 100.0f);
    // Each video adds 100, so the gold gained in total is 200, 300 and 400 after the three rounds.
    for (int video = 1; video <= 3; ++video) {
        EXPECT_EQ(coins.txtOnBtn->text, texts.Get("Watch"));
        coins.btn->Press();
        coins.btn->Press();  // a second press while the video plays asks nothing
        // The SDK reports the reward twice for one video, and the check below shows that it is
        // paid once.
        sdk.End(/*rewarded=*/true, /*rewards=*/2);
        EXPECT_FLOAT_EQ(Gold(), before + 100.0f * float(1 + video));
        AdWindow::Instance()->counterReward.SetValue(1);  // the next one is the SDK's again
    }
    // Six presses led to three videos, which proves that the second press of each pair was
    // ignored.
    EXPECT_EQ(sdk.shown, 3);
    EXPECT_FALSE(coins.btn->interactable);
    EXPECT_EQ(coins.txtTitle->text, texts.Get("COME_BACK_TOMORROW"));
    // The countdown text is refreshed by running frames. The manual clock stands still meanwhile,
    // so it shows exactly 12 hours.
    Seconds(0.1);
    EXPECT_EQ(coins.txtOnBtn->text, "12:00:00") << "counting down to local midnight";
}

TEST_F(ShopTest, TheFreeCoinDayFollowsTheWallClockAndResetsAtMidnight) {
    ShopWindow& shop = Open();
    FreeCoins& coins = *shop.freeCoins;
    coins.btn->Press();
    ASSERT_TRUE(coins.claimed.Value());
    // From 12:00 to midnight are 43200 s.
    EXPECT_FLOAT_EQ(coins.GetTimeLeft(), 12 * 3600.0f);
    // The clock moved back before the day began: never more than a day left.
    clock->Set(DateTime::FromCivil(2026, 3, 9, 20));
    // From 20:00 on the 9th to the end of the day that began on the 10th would be 28 hours, or
    // 100800 s; the time left is capped at 86400. The claim stays used, so turning the clock back
    // gives no second one.
    Seconds(0.1);
    EXPECT_LE(coins.GetTimeLeft(), 86400.0f);
    EXPECT_TRUE(coins.claimed.Value());
    // Closed across midnight (or suspended): the first frame after it resets once.
    clock->Set(DateTime::FromCivil(2026, 3, 11, 0, 0, 5));
    Seconds(0.1);
    EXPECT_FALSE(coins.claimed.Value());
    // The new day is stored as starting at midnight, not at 00:00:05 when the frame ran. The 5 s
    // already passed are therefore missing from the time left, and resets do not drift later each
    // day.
    EXPECT_EQ(coins.lastUpdateTime.Value(),
              FloatExtension::TotalSeconds(DateTime::FromCivil(2026, 3, 11)));
    EXPECT_NEAR(coins.GetTimeLeft(), 86400.0f - 5.0f, 1.0f);
}

}  // namespace
}  // namespace vm

#include "platform/store/TempDir.h"

#include <filesystem>
#include <fstream>

namespace vm {
namespace {

// Each list breaks one rule: a price not in gems, a reward in gems, a price of zero, two rewards
// in one pack, and no packs at all. The error must name the file and the path to the field,
// counted from pack 0.
TEST(ShopPacksFile, ABadPackIsNamedByItsFileAndField) {
    const struct {
        const char* packs;
        const char* error;
    } cases[] = {
        {R"([{"costItem": {"Gold": 20}, "rewardItem": {"Gold": 1000}}])", "/packs/0/costItem"},
        {R"([{"costItem": {"Gem": 20}, "rewardItem": {"Gem": 5}}])", "/packs/0/rewardItem"},
        {R"([{"costItem": {"Gem": 0}, "rewardItem": {"Scroll": 5}}])", "/packs/0/costItem"},
        {R"([{"costItem": {"Gem": 20}, "rewardItem": {"Gold": 10, "Scroll": 5}}])",
         "/packs/0/rewardItem"},
        {R"([])", "packs"},
    };
    for (const auto& c : cases) {
        // A new directory for each case, so no file from the previous one can be loaded.
        test::TempDir dir;
        std::filesystem::create_directories(dir / "config");
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before the loader reads it.
        std::ofstream(dir / "config" / "shopPacks.json") << "{\"packs\": " << c.packs << "}";
        // The explicit content root makes the loader read the test's directory instead of the
        // shipped configuration.
        auto loaded = LoadShopPacks("config/shopPacks.json", ContentRoot(dir.Path()));
        ASSERT_FALSE(loaded) << c.packs;
        EXPECT_NE(loaded.errors()[0].find("shopPacks.json"), std::string::npos);
        EXPECT_NE(loaded.errors()[0].find(c.error), std::string::npos) << loaded.errors()[0];
    }
}

}  // namespace
}  // namespace vm
