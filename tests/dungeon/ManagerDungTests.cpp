/*
 * Drives the level manager on a bare engine with an in-memory store: the level list, the stored
 * unlock, stars, the run timer, room counters and collected resources. A manager reads the stored
 * level as it is created, so a test writes the key first and builds the manager afterwards. The
 * store outlives the managers made within a test, which lets a second one stand in for a restarted
 * game. Completion is watched through the manager's events together with what has reached the
 * store by then. The catalogue's error cases need none of this and parse short texts directly.
 */
#include "dungeon/LevelCatalogue.h"
#include "dungeon/ManagerDung.h"

#include "core/GameDataCenter.h"
#include "core/MemoryStoreFixture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vm {
namespace {

class ManagerDungTest : public MemoryStoreFixture {
  protected:
    // Each call adds one more manager to the same scene, and Instance() then returns the newest.
    // The level is already selected on return, with no frame run, so stored keys must be set
    // before the call.
    ManagerDung& MakeManager() {
        return engine.scene().CreateObject("ManagerDung")->AddComponent<ManagerDung>();
    }

    Engine engine;
};

// The star key is "Dung" followed by the level number and the seed: level 12 with seed 1 gives
// "Dung121". Changing a seed in the catalogue therefore belongs with a changed key, and stars
// saved under the old key would no longer be found.
TEST_F(ManagerDungTest, TheCatalogueHoldsTheThirtyLevelsWithTheirGraphKeysSeedsAndStarKeys) {
    struct Row {
        int lvl, snap, seed;
        const char* starsKey;
    };
    const Row rows[] = {
        {1, 1, 19, "Dung119"},      {2, 2, 1, "Dung21"},        {3, 3, 4, "Dung34"},
        {4, 4, 8, "Dung48"},        {5, 5, 26, "Dung526"},      {6, 6, 6, "Dung66"},
        {7, 7, 11, "Dung711"},      {8, 8, 85, "Dung885"},      {9, 9, 909, "Dung9909"},
        {10, 10, 314, "Dung10314"}, {11, 11, 630, "Dung11630"}, {12, 12, 1, "Dung121"},
        {13, 13, 12, "Dung1312"},   {14, 14, 25, "Dung1425"},   {15, 15, 7, "Dung157"},
        {16, 0, 1, "Dung161"},      {17, 1, 2, "Dung172"},      {18, 2, 3, "Dung183"},
        {19, 0, 1, "Dung191"},      {20, 3, 5, "Dung205"},      {21, 1, 6, "Dung216"},
        {22, 2, 7, "Dung227"},      {23, 1, 8, "Dung238"},      {24, 0, 9, "Dung249"},
        {25, 3, 10, "Dung2510"},    {26, 2, 11, "Dung2611"},    {27, 2, 12, "Dung2712"},
        {28, 0, 13, "Dung2813"},    {29, 1, 14, "Dung2914"},    {30, 3, 15, "Dung3015"}};
    ManagerDung& manager = MakeManager();
    // This has to stop the test on a mismatch, because the loop below indexes both lists with the
    // same counter.
    ASSERT_EQ(manager.dungs.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Dung& d = *manager.dungs[i];
        EXPECT_EQ(d.lvlnumber, rows[i].lvl);
        EXPECT_EQ(d.numberSnap, rows[i].snap) << "level " << rows[i].lvl;
        EXPECT_EQ(d.seed, rows[i].seed) << "level " << rows[i].lvl;
        EXPECT_EQ(d.stars.name, rows[i].starsKey);
    }
}

TEST_F(ManagerDungTest, AFreshInstallSelectsLevelOneAndAStoredLevelSelectsThatLevel) {
    ManagerDung& fresh = MakeManager();
    EXPECT_EQ(fresh.GetMaxOpenedLvl(), 1);
    EXPECT_EQ(fresh.GetCurrentLvl(), 1);
    // Falling back to level 1 must not write the key; it stays absent on a fresh install.
    EXPECT_FALSE(store->HasKey("OpennedLevelDung"));

    store->SetInt("OpennedLevelDung", 12);
    ManagerDung& later = MakeManager();
    EXPECT_EQ(ManagerDung::Instance(), &later);  // the last one created wins
    EXPECT_EQ(later.GetCurrentLvl(), 12);
}

// Values below the range become 1 and values above it 30, both in the manager and in the store, so
// the next start finds a valid level.
TEST_F(ManagerDungTest, AStoredLevelOutsideTheCatalogueIsClampedAndRewrittenWithAWarning) {
    const struct { int stored, expected; } cases[] = {{0, 1}, {-4, 1}, {31, 30}, {1000, 30}};
    for (const auto& c : cases) {
        store->SetInt("OpennedLevelDung", c.stored);
        // Empties the captured log, so that the single problem counted below comes from this
        // case's manager.
        Log::TakeCapturedProblems();
        ManagerDung& manager = MakeManager();
        EXPECT_EQ(manager.GetMaxOpenedLvl(), c.expected) << c.stored;
        EXPECT_EQ(manager.GetCurrentLvl(), c.expected) << c.stored;
        EXPECT_EQ(store->GetInt("OpennedLevelDung"), c.expected) << c.stored;
        const auto problems = Log::TakeCapturedProblems();
        ASSERT_EQ(problems.size(), 1u) << c.stored;
        EXPECT_NE(problems[0].find("OpennedLevelDung"), std::string::npos);
    }
}

// Playing level 7 with 7 opened unlocks 8 and raises the change before the completion. Replaying 3
// unlocks nothing, and level 30 has no successor, so those two raise the completion alone.
TEST_F(ManagerDungTest, CompletingALevelRaisesTheEventsAndOpensTheNextOnlyFromTheHighest) {
    const struct {
        int opened, played, openedAfter;
        std::vector<std::string> events;
    } cases[] = {
        {7, 7, 8, {"change", "complete"}},
        {7, 3, 7, {"complete"}},
        {30, 30, 30, {"complete"}},
    };
    for (const auto& c : cases) {
        store->SetInt("OpennedLevelDung", c.opened);
        ManagerDung& manager = MakeManager();
        manager.SetCurrentDung(manager.dungs[std::size_t(c.played - 1)]);
        std::vector<std::string> events;
        // The handlers write into a list local to this pass. The subscriptions are locals declared
        // after that list, so they are destroyed before it.
        auto onChange = ManagerDung::OnChangeLvl.Subscribe([&] { events.push_back("change"); });
        auto onComplete =
            ManagerDung::OnCompleteLvl.Subscribe([&] { events.push_back("complete"); });
        manager.IncreaseLvlDung();
        EXPECT_EQ(events, c.events) << "level " << c.played << " of " << c.opened;
        EXPECT_EQ(manager.GetMaxOpenedLvl(), c.openedAfter);
        EXPECT_EQ(store->GetInt("OpennedLevelDung"), c.openedAfter);
        EXPECT_EQ(manager.GetCurrentLvl(), c.played);  // not advanced
    }
}

// Both results must go out in one save, made before the completion is announced; a second save by
// then would give before + 2 and fail.
TEST_F(ManagerDungTest, CompletingALevelSavesTheUnlockAndTheStarsAtOnce) {
    store->SetInt("OpennedLevelDung", 4);
    ManagerDung& manager = MakeManager();
    manager.SetCurrentDung(manager.dungs[3]);
    const int before = store->SaveCalls();
    // Starts at -1 so that the check also fails if the event is never raised.
    int savesWhenAnnounced = -1;
    auto onComplete =
        ManagerDung::OnCompleteLvl.Subscribe([&] { savesWhenAnnounced = store->SaveCalls(); });
    manager.CompleteLvl();
    // On disk by the time it is announced: a game killed right after it keeps the level.
    EXPECT_EQ(savesWhenAnnounced, before + 1);
    EXPECT_EQ(store->GetInt("OpennedLevelDung"), 5);
}

// A lower result leaves the stored 2 alone and a higher one replaces it. Level 1's key must stay
// absent, since only level 12 was rated.
TEST_F(ManagerDungTest, StarsKeepTheBestResultUnderTheLevelsKey) {
    ManagerDung& manager = MakeManager();
    Dung& level12 = *manager.dungs[11];
    EXPECT_EQ(level12.stars.Value(), 0);
    level12.SetStars(2);
    level12.SetStars(1);
    level12.SetStars(2);
    EXPECT_EQ(store->GetInt("Dung121"), 2);
    level12.SetStars(3);
    EXPECT_EQ(level12.stars.Value(), 3);
    EXPECT_FALSE(store->HasKey("Dung119"));
}

// Seconds are cut off, not rounded: 75.9 is shown as 01:15. Minutes do not roll over into hours,
// so 6000 seconds read 100:00.
TEST_F(ManagerDungTest, RunTimeIsShownAsMinutesAndSeconds) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{0.0f, "00:00"},  {9.99f, "00:09"},  {59.0f, "00:59"},  {60.0f, "01:00"},
                 {75.9f, "01:15"}, {599.9f, "09:59"}, {605.0f, "10:05"}, {6000.0f, "100:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(ManagerDung::FormatRunTime(c.seconds), c.text) << c.seconds;
}

TEST_F(ManagerDungTest, TheTimerAdvancesWithGameTimeOnlyWhileSwitchedOn) {
    ManagerDung& manager = MakeManager();
    // Three seconds pass with the timer off and must leave it at zero.
    engine.RunFrames(30, 0.1);
    EXPECT_EQ(manager.time, 0.0f);
    manager.EnableTimer(true);
    engine.RunFrames(10, 0.1);
    EXPECT_NEAR(manager.time, 1.0f, 1e-4f);
    Time::SetTimeScale(0.0f);  // paused
    engine.RunFrames(10, 0.1);
    EXPECT_NEAR(manager.time, 1.0f, 1e-4f);
    // The scale goes back to 1 before the timer is switched off; otherwise the frames below would
    // add no time anyway and prove nothing about the switch.
    Time::SetTimeScale(1.0f);
    manager.EnableTimer(false);
    engine.RunFrames(10, 0.1);
    EXPECT_NEAR(manager.time, 1.0f, 1e-4f);
    manager.ResetTimer();
    EXPECT_EQ(manager.GetTime(), "00:00");
}

// Six rooms are added. Without the spawn room and the corridor four count, and two of those are
// complete: the simple room and one chest room. The completed spawn room and corridor would raise
// both totals if they slipped in.
TEST_F(ManagerDungTest, RunCountersLeaveOutCorridorsAndTheSpawnRoom) {
    ManagerDung& manager = MakeManager();
    auto room = [&](RoomType type, bool complete) {
        auto& r = engine.scene().CreateObject("Room")->AddComponent<RoomDung>();
        r.roomType = type;
        r.isComplete = complete;
        manager.rooms.push_back(&r);
        return &r;
    };
    room(RoomType::SpawnRoom, true);
    room(RoomType::Corridor, true);
    room(RoomType::SimpleRoom, true);
    room(RoomType::ChestRoom, true);
    room(RoomType::ChestRoom, false);
    room(RoomType::FinishRoom, false);
    EXPECT_EQ(manager.GetMaxCountRooms(), 4);
    EXPECT_EQ(manager.GetCurrentRooms(), 2);
    EXPECT_EQ(manager.GetMaxCountChest(), 2);
    EXPECT_EQ(manager.GetCurrenChest(), 1);

    manager.UpdateLastRoom(manager.rooms[2].Get());
    manager.UpdateLastRoom(manager.rooms[1].Get());  // a corridor is never the respawn point
    EXPECT_EQ(manager.lastRoom.Get(), manager.rooms[2].Get());
}

// The gain is the wallet now minus the amount noted at the start: 80 - 50 = 30 gold. After 70 are
// spent it is 10 - 50 = -40, so the result is not held at zero.
TEST_F(ManagerDungTest, CollectedGainsAreTheWalletChangeSinceTheRunStarted) {
    auto& data = engine.scene().CreateObject("Data")->AddComponent<GameDataCenter>();
    ResourceData& wallet = *data.resourceData;
    wallet.Add({ResourceType::Gold, 50.0f});
    ManagerDung& manager = MakeManager();
    manager.SetStartGold(50.0f);
    manager.SetStartScroll(0.0f);
    wallet.Add({ResourceType::Gold, 30.0f});
    wallet.Add({ResourceType::Scroll, 5.0f});
    EXPECT_EQ(manager.GetCollectGold(), 30.0f);
    EXPECT_EQ(manager.GetCollectScroll(), 5.0f);
    wallet.Remove({ResourceType::Gold, 70.0f});
    EXPECT_EQ(manager.GetCollectGold(), -40.0f);
}

// A level's number must match its place in the list, so a first entry numbered 2 is refused. A
// numberSnap of 0 is refused for level 1, although levels such as 16 and 19 carry it. A misspelt
// key is reported under its own name, and a valid but short list by the expected count.
TEST(LevelCatalogue, ABrokenCatalogueNamesTheFileAndTheField) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"levels": [{"lvlnumber": 2, "numberSnap": 1, "seed": 3}]})", "/levels/0/lvlnumber"},
        {R"({"levels": [{"lvlnumber": 1, "numberSnap": 0, "seed": 3}]})", "/levels/0/numberSnap"},
        {R"({"levels": [{"lvlnumber": 1, "numberSnap": 1}]})", "/levels/0/seed"},
        {R"({"levels": [{"lvlnumber": 1, "numberSnap": 1, "seed": 3}]})", "expected 30 levels"},
        {R"({"levles": []})", "/levles"},
    };
    for (const auto& c : cases) {
        auto result = LevelCatalogue::Parse(c.text, "content/config/levels.json");
        ASSERT_FALSE(result) << c.text;
        EXPECT_NE(result.ErrorText().find("content/config/levels.json"), std::string::npos);
        EXPECT_NE(result.ErrorText().find(c.error), std::string::npos) << result.ErrorText();
    }
}

}  // namespace
}  // namespace vm
