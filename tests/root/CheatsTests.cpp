// The debug console's actions in the booted game, run by name as a headless run does.
#include "core/BootedGameFixture.h"
#include "core/GameDataCenter.h"
#include "dungeon/ManagerDung.h"
#include "economy/ResourceData.h"
#include "platform/content/ContentRoot.h"
#include "platform/services/debug/DebugConsole.h"
#include "progression/QuestManager.h"
#include "root/Game.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

class CheatsTest : public BootedGameFixture {
  protected:
    void SetUp() override {
        BootedGameFixture::SetUp();
        // The game is missing if the boot failed, so it is tested first. The two frames give the
        // scene's components time to start.
        if (game) game->engine().RunFrames(2, 1.0 / 60.0);
    }
};

TEST_F(CheatsTest, TheThreeActionsAreRegisteredInOrderAndDoWhatTheySay) {
    DebugConsole& console = DebugConsole::Instance();
    std::vector<std::string> names;
    for (const auto& entry : console.Actions()) names.push_back(entry.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Get 1K Gem", "Update daily", "Unlock Lvls"}));

    ResourceData& wallet = *GameDataCenter::Instance()->resourceData;
    // The booted game may already hold gems, so the test looks at the increase.
    const float gems = wallet[ResourceType::Gem];
    int gemEvents = 0;
    auto sub = wallet.GetResource(ResourceType::Gem).ValueChanged.Subscribe([&] { ++gemEvents; });
    EXPECT_TRUE(console.Run("Get 1K Gem"));
    EXPECT_FLOAT_EQ(wallet[ResourceType::Gem], gems + 1000.0f);
    // The 1000 gems arrive as one change, not in several steps.
    EXPECT_EQ(gemEvents, 1);

    QuestManager& quests = *QuestManager::Instance();
    ASSERT_FALSE(quests.quests.empty());
    // A copy of the pointers, which keeps the old quests alive; a new quest therefore cannot reuse
    // an old address and look unchanged in the comparison below.
    const auto before = quests.quests;
    EXPECT_TRUE(console.Run("Update daily"));
    int renewed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) renewed += before[i] != quests.quests[i];
    EXPECT_GE(renewed, 1);
    // An unknown name is reported by the return value and does nothing else here.
    EXPECT_FALSE(console.Run("No such action"));
}

TEST_F(CheatsTest, UnlockLvlsOpensLevel29WithoutTheChangeEventAndNeverLowersProgress) {
    int changes = 0;
    auto sub = ManagerDung::OnChangeLvl.Subscribe([&] { ++changes; });
    ManagerDung& dung = *ManagerDung::Instance();
    // Level 3 is raised to 29, 29 stays, and 30 must not fall back to 29.
    for (const auto& [before, after] :
         std::vector<std::pair<int, int>>{{3, 29}, {29, 29}, {30, 30}}) {
        dung.lvl.SetValue(before);
        DebugConsole::Instance().Run("Unlock Lvls");
        EXPECT_EQ(ManagerDung::MaxOpenedLvl(), after) << before;
    }
    // Neither setting the level directly nor the action raises the event, so the count covers all
    // three rounds.
    EXPECT_EQ(changes, 0);
}

TEST_F(CheatsTest, TheActionsLeaveTheConsoleWithTheScene) {
    // The console outlives the game, so actions left behind would point at a scene that is gone.
    game.reset();
    EXPECT_TRUE(DebugConsole::Instance().Actions().empty());
}

}  // namespace
}  // namespace vm
