// Whole levels played the way a player plays them: the game booted as the executable boots it,
// the level started through the level map's path, and scripted joystick input (RunAutopilot)
// walking the hero along the navigation mesh from room to room, fighting on the way.
#include "dungeon/ManagerDung.h"
#include "platform/content/ContentRoot.h"
#include "platform/engine/Scene.h"
#include "player/Player.h"
#include "root/Game.h"
#include "root/RunAutopilot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <sstream>

namespace vm {
namespace {

constexpr double kStep = 1.0 / 60.0;

struct PlayResult {
    bool completed = false;
    int stars = 0;
    double gameSeconds = 0.0;
    double wallMilliseconds = 0.0;
    int respawns = 0;
    std::string where;  // the state at the end, for a failure message
};

PlayResult PlayLevel(int lvl, double maxSeconds) {
    PlayResult result;
    GameOptions options;
    options.memoryStore = true;
    options.logToFile = false;
    std::string error;
    auto game = Game::Boot(options, error);
    if (!game) {
        result.where = "boot: " + error;
        return result;
    }
    ManagerDung* manager = ManagerDung::Instance();
    // A player who has come this far: the level is the highest opened one, its skills unlocked.
    manager->lvl.SetValue(lvl);
    Subscription done = ManagerDung::OnCompleteLvl.Subscribe([&] { result.completed = true; });
    if (!manager->StartLevelRun(lvl)) {
        result.where = "the level did not start";
        return result;
    }
    RunAutopilot pilot;
    Engine& engine = game->engine();
    const auto start = std::chrono::steady_clock::now();
    int frames = 0;
    for (; frames < int(maxSeconds / kStep) && !result.completed; ++frames) {
        pilot.Tick(float(kStep));
        engine.Frame(kStep);
    }
    result.wallMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    result.gameSeconds = frames * kStep;
    result.respawns = pilot.respawns();
    if (manager->currentDung) result.stars = manager->currentDung->stars.Value();
    std::ostringstream where;
    const Vec3 p = Player::Instance()->gameObject().position();
    where << manager->DescribePath() << "; hero at (" << p.x << ", " << p.z << "), "
          << pilot.activity() << "; bonuses " << manager->GetTakeBonuses() << "/"
          << manager->GetMaxBonuses() << "; enemies killed " << manager->GetCurrentCountEnemies()
          << "; rooms done:";
    for (const Ref<RoomDung>& room : manager->path)
        if (room) where << ' ' << (room->isComplete ? '1' : '0');
    result.where = where.str();
    std::printf("level %d: %s in %.1f s of play (%.0f ms), %d stars, %d respawns\n  %s\n", lvl,
                result.completed ? "finished" : "NOT finished", result.gameSeconds,
                result.wallMilliseconds, result.stars, result.respawns, result.where.c_str());
    return result;
}

class PlayLevelTest : public ::testing::TestWithParam<int> {
  protected:
    void TearDown() override { ContentRoot::SetGlobalDir(VM_CONTENT_DIR); }
};

TEST_P(PlayLevelTest, TheHeroWalksFromRoomToRoomToTheFinishAndEarnsAStar) {
    const PlayResult r = PlayLevel(GetParam(), 240.0);
    EXPECT_TRUE(r.completed) << r.where;
    EXPECT_GE(r.stars, 1) << r.where;
}

INSTANTIATE_TEST_SUITE_P(Levels, PlayLevelTest, ::testing::Values(1, 5, 7, 9, 14, 30),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace vm
