#pragma once
// Game: boots the engine, the persistent store, the content and the main scene, and tears them
// down in order on quit (which commits the store). Used by the executable, the headless
// autoplay and the tests that run real levels.

#include "platform/engine/Engine.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vm {

struct GameConfigAssets;

struct GameOptions {
    bool headless = true;
    // Where the save lives; unset: VAULTMIRE_SAVE_PATH, then the XDG data folder.
    std::optional<std::filesystem::path> savePath;
    // Keep everything in memory (tests, benchmarks): nothing is read from or written to disk.
    bool memoryStore = false;
    // The content folder; unset: VAULTMIRE_CONTENT_DIR, then the build's content folder.
    std::optional<std::filesystem::path> contentDir;
    // The wall clock; null: the system clock.
    std::shared_ptr<IClock> clock;
    bool logToFile = true;
    // The start scene (consent, then the main scene built behind a bar) instead of the main
    // scene at once.
    bool startScene = false;
};

struct BootReport {
    std::filesystem::path storePath;  // empty for a memory store
    std::size_t templatesLoaded = 0;
    std::size_t objectsCreated = 0;
    double bootMilliseconds = 0.0;
};

class Game {
  public:
    // Boots everything up to (not including) the first frame. Null with `error` set when the
    // content does not load: the message names every broken file and field.
    [[nodiscard]] static std::unique_ptr<Game> Boot(const GameOptions& options, std::string& error);
    ~Game();

    Engine& engine() { return *engine_; }
    const BootReport& report() const { return report_; }

  private:
    Game() = default;
    std::unique_ptr<Engine> engine_;
    BootReport report_;
};

// Registers every component type the game's templates may name. Each subsystem adds its types.
void RegisterGameComponents();

// Creates the objects of the main scene (managers and services first, then the windows that
// read them) in creation order. The data center is handed the configuration assets the boot
// has already loaded and checked.
void BuildMainScene(Scene& scene, const GameConfigAssets& assets);
// The same build in the stages the start scene's loader runs one a frame (BuildMainScene runs
// them all at once).
std::vector<std::function<void()>> MainSceneStages(Scene& scene, const GameConfigAssets& assets);

}  // namespace vm
