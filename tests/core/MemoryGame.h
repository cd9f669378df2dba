#pragma once
// The game booted as the executable boots it, with its store in memory and no log file: for
// the tests that play real levels and scenes.

#include "root/Game.h"

#include <memory>
#include <string>

namespace vm {

// Null with `error` set when the content does not load.
inline std::unique_ptr<Game> BootMemoryGame(std::string& error, bool headless = true) {
    GameOptions options;
    options.memoryStore = true;
    options.logToFile = false;
    options.headless = headless;
    return Game::Boot(options, error);
}

}  // namespace vm
