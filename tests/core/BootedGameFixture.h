#pragma once
// The whole game booted headless into a memory store for each test, as the app boots it.

#include "MemoryGame.h"
#include "platform/content/ContentRoot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vm {

class BootedGameFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        game = BootMemoryGame(error);
        ASSERT_NE(game, nullptr) << error;
    }
    void TearDown() override {
        game.reset();
        ContentRoot::SetGlobalDir(VM_CONTENT_DIR);
    }
    std::unique_ptr<Game> game;
};

}  // namespace vm
