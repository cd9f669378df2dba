/*
 * Boots the complete game twice without a window, once from the shipped content and once from a
 * deliberately broken set. The first must produce a running game with its coin template resolved,
 * the second a null game and an error that names the culprit. Both keep the store in memory and
 * write no log file.
 */
#include "root/Game.h"

#include "core/GameDataCenter.h"

#include "platform/content/ContentRoot.h"
#include "platform/store/Store.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

class GameBootTest : public ::testing::Test {
  protected:
    // The content root is process-wide, so it is put back after each test; otherwise later tests
    // could read the broken set.
    void TearDown() override { ContentRoot::SetGlobalDir(VM_CONTENT_DIR); }
};

TEST_F(GameBootTest, TheShippedContentBootsHeadlessIntoAMemoryStore) {
    GameOptions options;
    options.memoryStore = true;
    options.logToFile = false;
    std::string error;
    auto game = Game::Boot(options, error);
    ASSERT_NE(game, nullptr) << error;
    EXPECT_TRUE(game->report().storePath.empty());
    EXPECT_GT(game->report().objectsCreated, 0u);
    // The coin pool copies the shipped coin template, looked up once templates are in.
    ASSERT_NE(GameDataCenter::Instance(), nullptr);
    EXPECT_NE(GameDataCenter::Instance()->poolCollectable.poolable, nullptr);
    game->engine().RunFrames(30);
    EXPECT_EQ(Time::FrameCount(), 30);
}

TEST_F(GameBootTest, BrokenContentStopsTheBootWithAMessageNamingTheFile) {
    GameOptions options;
    options.memoryStore = true;
    options.logToFile = false;
    options.contentDir = std::string(VM_TEST_DATA_DIR) + "/boot/broken";
    std::string error;
    auto game = Game::Boot(options, error);
    EXPECT_EQ(game, nullptr);
    EXPECT_NE(error.find("x.json"), std::string::npos) << error;
    EXPECT_NE(error.find("NoSuchComponent"), std::string::npos) << error;
}

}  // namespace
}  // namespace vm
