/*
 * Checks the life of the daily quests: the first set, progress, claims, rewards, renewal at
 * midnight and the saved JSON. Each fixture test sets a manual clock and a fixed random seed, then
 * starts a QuestManager and compares its list with what the store, wallet and analytics recorder
 * hold. Saved keys must be written before Start(), since the manager reads them as it starts. From
 * then on, time moves only when a test moves the clock, and a frame must run before the manager
 * reacts. The last test stands apart and checks the errors of the quest configuration parser.
 */
#include "progression/QuestJson.h"
#include "progression/QuestManager.h"

#include "core/FloatExtension.h"
#include "core/GameDataCenter.h"
#include "dungeon/ManagerDung.h"
#include "economy/GameDataFixture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/Store.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace vm {
namespace {

// The fixed first set, as saved.
constexpr const char* kFirstSetJson =
    R"([{"questType":1,"quesDifficult":0,"progress":0.0,"maxProgress":4.0,"reward":{"GetResources":{"Gold":100.0}},"currentState":1},)"
    R"({"questType":2,"quesDifficult":1,"progress":0.0,"maxProgress":12.0,"reward":{"GetResources":{"Gold":100.0}},"currentState":1},)"
    R"({"questType":7,"quesDifficult":2,"progress":0.0,"maxProgress":1.0,"reward":{"GetResources":{"Gold":100.0}},"currentState":1},)"
    R"({"questType":4,"quesDifficult":3,"progress":0.0,"maxProgress":80.0,"reward":{"GetResources":{"Gold":200.0}},"currentState":1},)"
    R"({"questType":8,"quesDifficult":0,"progress":0.0,"maxProgress":4.0,"reward":{"GetResources":{"Gem":10.0}},"currentState":1}])";

// Gives each test noon on 10 March 2026 and the same random sequence, so dates and draws do not
// depend on the machine or the day.
class QuestTest : public GameDataFixture {
  protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        // Noon leaves exactly 12 hours, or 43200 seconds, until the renewal, which is what the
        // countdown checks expect.
        clock = std::make_shared<ManualClock>(DateTime::FromCivil(2026, 3, 10, 12));
        Time::SetClock(clock);
        Random::Seed(7);
    }
    void TearDown() override {
        // The clock is static state shared with later tests, so the system clock is put back.
        Time::SetClock(std::make_shared<SystemClock>());
        GameDataFixture::TearDown();
    }

    // The quest manager, started on its first frame (the data root and the dungeon manager
    // come from the fixture).
    QuestManager& Start() {
        auto& manager = engine.scene().CreateObject("Quests")->AddComponent<QuestManager>();
        engine.Frame(1.0 / 60.0);
        return manager;
    }
    float Held(ResourceType type) { return wallet()[type]; }
    // Gives midnight of a date in the same seconds that lastUpdateTime holds and the store keeps
    // as text.
    static int64_t DayStart(int year, int month, int day) {
        return FloatExtension::TotalSeconds(DateTime::FromCivil(year, month, day));
    }

    // Shared with Time, so setting or advancing it here moves the time the manager sees.
    std::shared_ptr<ManualClock> clock;
};

TEST_F(QuestTest, AFreshInstallSavesTheFixedFirstSetAndTodaysStart) {
    QuestManager& manager = Start();
    ASSERT_EQ(manager.quests.size(), 5u);
    // Compared as whole text, so the field order and the number form, such as 4.0 and not 4, are
    // part of the saved format.
    EXPECT_EQ(store->GetString("Quests"), kFirstSetJson);
    EXPECT_EQ(store->GetInt("FirstQuest"), 1);
    EXPECT_EQ(manager.lastUpdateTime.Value(), DayStart(2026, 3, 10));
    EXPECT_EQ(store->GetString("LastUpdateTimeForQuest"), std::to_string(DayStart(2026, 3, 10)));
    EXPECT_FLOAT_EQ(manager.GetTimeLeft(), 12 * 3600.0f);
}

TEST_F(QuestTest, ProgressStopsAtTheTargetAndOnlyActiveQuestsCount) {
    QuestManager& manager = Start();
    Quest& kills = *manager.quests[0];
    int raised = 0;
    auto sub = Quest::OnUpdateProgress.Subscribe([&] { ++raised; });
    // Five single kills against a target of 4: the fourth completes the quest, and a quest that is
    // no longer active ignores the fifth.
    for (int i = 0; i < 5; ++i) manager.UpdateProgressQuest(QuestType::KillEnemy, 1);
    EXPECT_EQ(kills.currentState, StateQuest::Complete);
    EXPECT_EQ(kills.progress, 4.0f);
    EXPECT_EQ(raised, 4);  // the fifth kill is not counted
    // True while a completed quest waits to be claimed; it is false again once all five are
    // claimed, as the all-daily test checks.
    EXPECT_TRUE(manager.CheckMensen());
    // Nothing here asks for a save, so the progress update itself must have written the list.
    EXPECT_NE(store->GetString("Quests").find(R"("progress":4.0,"maxProgress":4.0)"),
              std::string::npos);
}

TEST_F(QuestTest, ClaimingPaysOnceCountsForTheAllDailyQuestAndForCollectGold) {
    QuestManager& manager = Start();
    Quest& kills = *manager.quests[0];
    Quest& allDaily = *manager.quests[4];
    // Turns the second slot into a gold quest, so the 100 Gold paid for the kills shows up as its
    // progress.
    manager.quests[1]->Init(QuestType::CollectGold, QuesDifficult::Easy, 1000, 0);
    manager.UpdateProgressQuest(QuestType::KillEnemy, 4);

    kills.ClaimReward();
    EXPECT_EQ(Held(ResourceType::Gold), 100.0f);
    EXPECT_EQ(kills.currentState, StateQuest::Claimed);
    EXPECT_EQ(allDaily.progress, 1.0f);
    // A reward goes through the same gold counting as other income, so one claim moves two other
    // quests: this one by 100 and the all-daily one by 1.
    EXPECT_EQ(manager.quests[1]->progress, 100.0f);
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0], (RecordedEvent{"Claim_Daily_Quest", {{"Level", 1}}, true}));

    // A claimed quest's row can still be pressed: it pays nothing more.
    kills.ClaimReward();
    EXPECT_EQ(Held(ResourceType::Gold), 100.0f);
    EXPECT_EQ(allDaily.progress, 1.0f);
    EXPECT_EQ(analytics->events.size(), 1u);

    // An Active quest pays nothing either.
    manager.quests[2]->ClaimReward();
    EXPECT_EQ(Held(ResourceType::Gold), 100.0f);
    EXPECT_EQ(manager.quests[2]->currentState, StateQuest::Active);
}

TEST_F(QuestTest, FourClaimsCompleteTheAllDailyQuestWhichPaysGemAndDoesNotCountItself) {
    QuestManager& manager = Start();
    Quest& allDaily = *manager.quests[4];
    // The amounts equal the targets of the fixed first set: 4, 12, 1 and 80. Each quest is
    // therefore completed by a single update.
    manager.UpdateProgressQuest(QuestType::KillEnemy, 4);
    manager.UpdateProgressQuest(QuestType::TakingRoom, 12);
    manager.UpdateProgressQuest(QuestType::WatcherAD, 1);
    manager.UpdateProgressQuest(QuestType::CollectPower, 80);
    // Only the first four slots are claimed; each claim adds 1 to the all-daily quest, which
    // reaches its target of 4.
    for (int i = 0; i < 4; ++i) manager.quests[std::size_t(i)]->ClaimReward();
    EXPECT_EQ(allDaily.currentState, StateQuest::Complete);
    // 100 + 100 + 100 + 200, the rewards written in the first set.
    EXPECT_EQ(Held(ResourceType::Gold), 500.0f);

    allDaily.ClaimReward();
    EXPECT_EQ(Held(ResourceType::Gem), 10.0f);
    EXPECT_EQ(allDaily.currentState, StateQuest::Claimed);
    // Still 4 and not 5: claiming the all-daily quest does not add to its own count.
    EXPECT_EQ(allDaily.progress, 4.0f);
    EXPECT_EQ(analytics->events.back(),
              (RecordedEvent{"Complete_All_Daily_Quests", {{"Level", 1}}, true}));
    EXPECT_FALSE(manager.CheckMensen());
}

TEST_F(QuestTest, RewardsGrowWithDifficultyAndWithStatPricesFromLevelFive) {
    // The base of 100 is multiplied by 1, 2 or 3 for Easy, Medium or Hard. From level 5 on it also
    // grows by statSum / 7000: Hard with 700 gives 300 + 300 * 0.1 = 330, and Easy with 350 gives
    // 100 + 5 = 105. At level 4 the same 700 adds nothing.
    const struct {
        QuesDifficult d;
        int maxLvl;
        float statSum, gold;
    } cases[] = {{QuesDifficult::Easy, 4, 700, 100}, {QuesDifficult::Medium, 4, 700, 200},
                 {QuesDifficult::Hard, 4, 700, 300}, {QuesDifficult::Hard, 5, 700, 330},
                 {QuesDifficult::Easy, 5, 350, 105}, {QuesDifficult::Easy, 1, 0, 100}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Quest::RewardGold(100, c.d, c.maxLvl, c.statSum), c.gold)
            << EnumName(c.d) << " at level " << c.maxLvl;
}

TEST_F(QuestTest, ANewQuestTakesItsConfiguredTargetAndARandomQuestKeepsItsDifficulty) {
    QuestManager& manager = Start();
    Quest medium;
    // With zeros passed, the target comes from the configuration: 25 kills for Medium.
    medium.Init(QuestType::KillEnemy, QuesDifficult::Medium, 0, 0);
    EXPECT_EQ(medium.maxProgress, 25.0f);
    EXPECT_EQ(medium.reward, (Cost{{ResourceType::Gold, 200.0f}}));
    EXPECT_EQ(medium.currentState, StateQuest::Active);

    SetMaxOpenedLevel(5);  // from here the stat prices add to the reward
    float statSum = 0.0f;
    // Adds up the current Gold price of every stat, the same sum that Init() must use for the
    // reward.
    for (const auto& [type, stat] : center->statsConfig->stats)
        statSum += stat->GetCurrentCost()[ResourceType::Gold];
    ASSERT_GT(statSum, 0.0f);
    Quest hard;
    hard.Init(QuestType::KillEnemy, QuesDifficult::Hard, 0, 0);
    // 300 is the Hard reward without the stat share; the second part is that share, as in the
    // table of the test above.
    EXPECT_FLOAT_EQ(hard.reward[ResourceType::Gold], 300.0f + 300.0f * statSum / 7000.0f);

    Quest random;
    random.Init(QuestType::CollectKeys, QuesDifficult::Random, 0, 0);
    // The target is drawn from the three configured ones, but the quest stays marked Random and
    // does not take the difficulty whose target it got.
    EXPECT_EQ(random.quesDifficult, QuesDifficult::Random);
    const std::set<float> targets{1, 2, 3};
    // Any of the three targets is right, so the test does not depend on which one the seed gives.
    EXPECT_TRUE(targets.count(random.maxProgress)) << random.maxProgress;
    (void)manager;
}

TEST_F(QuestTest, TheSetIsRenewedAtLocalMidnightEvenWhilePaused) {
    QuestManager& manager = Start();
    manager.UpdateProgressQuest(QuestType::KillEnemy, 4);
    manager.quests[0]->ClaimReward();
    Time::SetTimeScale(0.0f);  // the pause window is open across midnight
    // One second before midnight, the claimed quest must still be there; a frame is run so the
    // manager has had its chance to renew.
    clock->Set(DateTime::FromCivil(2026, 3, 10, 23, 59, 59));
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(manager.quests[0]->currentState, StateQuest::Claimed);
    EXPECT_FLOAT_EQ(manager.GetTimeLeft(), 1.0f);

    // Two seconds later it is 00:00:01 on 11 March, past the boundary.
    clock->Advance(2.0);
    engine.Frame(1.0 / 60.0);
    // The time scale is static too, so it is set back once the paused frame has run.
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(manager.lastUpdateTime.Value(), DayStart(2026, 3, 11));
    // The difficulty belongs to the slot, while the kind of quest in each of these four slots is
    // drawn.
    const QuesDifficult difficulties[] = {QuesDifficult::Easy, QuesDifficult::Medium,
                                          QuesDifficult::Hard, QuesDifficult::Random};
    std::set<QuestType> kinds;
    for (int i = 0; i < 4; ++i) {
        const Quest& q = *manager.quests[std::size_t(i)];
        EXPECT_EQ(q.quesDifficult, difficulties[i]);
        EXPECT_EQ(q.currentState, StateQuest::Active);
        EXPECT_EQ(q.progress, 0.0f);
        EXPECT_NE(q.questType, QuestType::CompleteAllDaily);
        kinds.insert(q.questType);
    }
    // Four different values from four slots mean that no kind was drawn twice.
    EXPECT_EQ(kinds.size(), 4u);
    EXPECT_EQ(manager.quests[4]->questType, QuestType::CompleteAllDaily);
    EXPECT_EQ(manager.quests[4]->progress, 0.0f);
    // The renewed set must be in the store as well, or a restart would bring back yesterday's
    // quests.
    EXPECT_EQ(store->GetString("Quests"), QuestJson::Write(manager.quests));
}

TEST_F(QuestTest, StartingTwoDaysAfterTheLastRenewalRenewsOnceOnTheFirstFrame) {
    // Marks the fixed first set as already given, so the manager reads the saved list instead of
    // making that set.
    store->SetInt("FirstQuest", 1);
    store->SetString("Quests", kFirstSetJson);
    store->SetString("LastUpdateTimeForQuest", std::to_string(DayStart(2026, 3, 8)));
    QuestManager& manager = Start();
    // Two missed days lead straight to today's midnight, not to one renewal for each day.
    EXPECT_EQ(manager.lastUpdateTime.Value(), DayStart(2026, 3, 10));
    EXPECT_NE(store->GetString("Quests"), kFirstSetJson);
    const std::string renewed = store->GetString("Quests");
    // More frames on the same day must leave the saved text alone; a renewal in each frame would
    // draw other quests.
    engine.RunFrames(5);
    EXPECT_EQ(store->GetString("Quests"), renewed);  // once
    EXPECT_FLOAT_EQ(manager.GetTimeLeft(), 12 * 3600.0f);
}

TEST_F(QuestTest, ASavedListIsReadBackAndWrittenAgainByteForByte) {
    // Chosen to catch losses in reading and writing: fractions, a claimed quest, a list of three
    // instead of five, and a reward with Gem before Gold and an amount of zero.
    const std::string saved =
        R"([{"questType":5,"quesDifficult":3,"progress":12.5,"maxProgress":500.0,"reward":{"GetResources":{"Gold":104.25}},"currentState":1},)"
        R"({"questType":0,"quesDifficult":2,"progress":4.0,"maxProgress":4.0,"reward":{"GetResources":{"Gold":0.1}},"currentState":0},)"
        R"({"questType":8,"quesDifficult":0,"progress":3.0,"maxProgress":4.0,"reward":{"GetResources":{"Gem":10.0,"Gold":0.0}},"currentState":2}])";
    store->SetInt("FirstQuest", 1);
    store->SetString("Quests", saved);
    QuestManager& manager = Start();
    ASSERT_EQ(manager.quests.size(), 3u);
    const Quest& gold = *manager.quests[0];
    EXPECT_EQ(gold.questType, QuestType::CollectGold);
    EXPECT_EQ(gold.quesDifficult, QuesDifficult::Random);
    EXPECT_EQ(gold.progress, 12.5f);
    EXPECT_EQ(gold.reward[ResourceType::Gold], 104.25f);
    EXPECT_EQ(manager.quests[1]->currentState, StateQuest::Claimed);
    // The rewards keep the order of the file; sorting them would change the saved text.
    EXPECT_EQ(manager.quests[2]->reward.GetResources().begin()->first, ResourceType::Gem);
    // 0.1 has no exact float value, so the writer must print the short form again and not a longer
    // run of digits.
    EXPECT_EQ(QuestJson::Write(manager.quests), saved);
}

TEST_F(QuestTest, AnUnreadableSavedListIsKeptAsideAndAFreshSetIsMade) {
    // In order: text cut off, an object instead of a list, a quest without a reward, an unknown
    // kind, text where a number belongs, and an unknown resource name. One bad quest is enough to
    // put the whole list aside.
    const char* texts[] = {
        "[{\"questType\":1,",
        "{}",
        R"([{"questType":1,"quesDifficult":0,"progress":0.0,"maxProgress":4.0,"currentState":1}])",
        R"([{"questType":42,"quesDifficult":0,"progress":0.0,"maxProgress":4.0,"reward":{"GetResources":{}},"currentState":1}])",
        R"([{"questType":1,"quesDifficult":0,"progress":"x","maxProgress":4.0,"reward":{"GetResources":{}},"currentState":1}])",
        R"([{"questType":1,"quesDifficult":0,"progress":0.0,"maxProgress":4.0,"reward":{"GetResources":{"Diamonds":1.0}},"currentState":1}])",
    };
    for (const char* text : texts) {
        // Removes the copy from the round before, so the check below can only see this round's
        // text.
        store->DeleteKey("Quests_unreadable");
        store->SetInt("FirstQuest", 1);
        store->SetString("Quests", text);
        // Empties the captured log, so the first problem read below comes from this start.
        Log::TakeCapturedProblems();
        QuestManager& manager = Start();
        EXPECT_EQ(store->GetString("Quests_unreadable"), text);
        ASSERT_EQ(manager.quests.size(), 5u) << text;
        EXPECT_EQ(manager.quests[3]->quesDifficult, QuesDifficult::Random);
        EXPECT_EQ(manager.quests[4]->questType, QuestType::CompleteAllDaily);
        std::string error;
        // The fresh set must have replaced the bad text in the store, or the next start would fail
        // on it again.
        EXPECT_TRUE(QuestJson::Read(store->GetString("Quests"), error));
        const auto problems = Log::TakeCapturedProblems();
        ASSERT_FALSE(problems.empty());
        EXPECT_NE(problems[0].find("Quests_unreadable"), std::string::npos);
    }
}

TEST_F(QuestTest, AnEmptyListAfterTheFirstSetDrawsFourKindsAndExactlyOneAllDailyQuest) {
    // The kinds are drawn at random, so one run could miss a duplicate; twenty runs continue the
    // same random sequence.
    for (int run = 0; run < 20; ++run) {
        // No list, but a first set already given: this makes the manager draw a set instead of
        // using the fixed one.
        store->DeleteKey("Quests");
        store->SetInt("FirstQuest", 1);
        QuestManager& manager = Start();
        ASSERT_EQ(manager.quests.size(), 5u);
        std::set<QuestType> kinds;
        int allDaily = 0;
        for (const auto& q : manager.quests) {
            kinds.insert(q->questType);
            allDaily += q->questType == QuestType::CompleteAllDaily;
        }
        // Four drawn kinds plus the all-daily one; any repeat would give fewer than five.
        EXPECT_EQ(kinds.size(), 5u);
        EXPECT_EQ(allDaily, 1) << "never drawn as an ordinary quest, never twice";
        EXPECT_EQ(manager.quests[3]->quesDifficult, QuesDifficult::Random);
        EXPECT_EQ(manager.quests[4]->questType, QuestType::CompleteAllDaily);
        // A missing list is a normal case, so nothing is put aside as unreadable.
        EXPECT_FALSE(store->HasKey("Quests_unreadable"));
    }
}

}  // namespace
}  // namespace vm

namespace vm {
namespace {

TEST(QuestConfig, AnIncompleteQuestFileNamesTheMissingEntry) {
    // All three texts list only KillEnemy. The second and third also have a fault inside that
    // entry, and the error must name it although other kinds are missing as well.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"questData": {"keyData": ["KillEnemy"], "valueData": [{"reward": {"Gold": 1},
            "values": {"keyData": ["Easy", "Medium", "Hard"], "valueData": [1, 2, 3]}}]}})",
         "missing the entry for CollectChest"},
        {R"({"questData": {"keyData": ["KillEnemy"], "valueData": [{"reward": {"Gold": 1},
            "values": {"keyData": ["Easy", "Medium"], "valueData": [1, 2]}}]}})",
         "missing the target for Hard"},
        {R"({"questData": {"keyData": ["KillEnemy"], "valueData": [{"reward": {"Gems": 1},
            "values": {"keyData": ["Easy", "Medium", "Hard"], "valueData": [1, 2, 3]}}]}})",
         "/questData/valueData/0/reward/Gems"},
    };
    for (const auto& c : cases) {
        auto result = QuestConfig::Parse(c.text, "content/config/quests.json");
        ASSERT_FALSE(result) << c.text;
        // Looks for a part of the message only, so the file name and other wording around it may
        // change.
        EXPECT_NE(result.ErrorText().find(c.error), std::string::npos) << result.ErrorText();
    }
    // The configuration that the game itself loads must pass the same checks.
    EXPECT_TRUE(QuestConfig::Load()) << QuestConfig::Load().ErrorText();
}

}  // namespace
}  // namespace vm
