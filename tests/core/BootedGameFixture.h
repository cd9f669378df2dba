#pragma once
// The whole game booted headless into a memory store for each test, as the app boots it.

#include "platform/content/ContentRoot.h"
#include "root/Game.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vm {

class BootedGameFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        GameOptions options;
        options.memoryStore = true;
        options.logToFile = false;
        std::string error;
        game = Game::Boot(options, error);
        ASSERT_NE(game, nullptr) << error;
    }
    void TearDown() override {
        game.reset();
        ContentRoot::SetGlobalDir(VM_CONTENT_DIR);
    }
    std::unique_ptr<Game> game;
};

}  // namespace vm
