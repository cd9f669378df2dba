// A trap room of a real level, as the game boots and builds it: the hero on its spikes, on its
// floor button, and on the spikes again once the button has stopped them.
#include "core/MemoryGame.h"
#include "dungeon/ManagerDung.h"
#include "dungeon/RoomDung.h"
#include "hazards/ObstacleButton.h"
#include "hazards/Spikes.h"
#include "platform/content/ContentRoot.h"
#include "platform/physics/Collider.h"
#include "player/Player.h"
#include "root/Game.h"
#include "dungeon/ManagerDung.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

class TrapRoomPlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        game = BootMemoryGame(error);
        ASSERT_TRUE(game) << error;
        manager = ManagerDung::Instance();
    }
    void TearDown() override { ContentRoot::SetGlobalDir(VM_CONTENT_DIR); }
    void Seconds(double s) {
        for (int i = 0; i < int(s * 60.0 + 0.5); ++i) game->engine().Frame(1.0 / 60.0);
    }
    // Starts the first level whose walk holds a trap room (not level 9, whose trap room plays
    // the trap lesson) and waits for the run to begin; the trap room, or null.
    RoomDung* StartTrapLevel() {
        for (int lvl = 2; lvl <= 30; ++lvl) {
            if (lvl == 9) continue;
            manager->lvl.SetValue(lvl);
            if (!StartLevelRun(lvl)) continue;
            Seconds(4.5);  // laid out, set up, and the loading screen's three seconds
            for (const Ref<RoomDung>& r : manager->path)
                if (r && r->roomType == RoomType::TrapRoom) {
                    level = lvl;
                    return r.Get();
                }
        }
        return nullptr;
    }
    // Puts the hero at `at` and lets it stand there (teleports count at the next step).
    void Stand(const Vec3& at, double seconds) {
        Player& hero = *Player::Instance();
        hero.gameObject().SetPosition({at.x, 0.0f, at.z});
        Seconds(seconds);
    }

    std::unique_ptr<Game> game;
    ManagerDung* manager = nullptr;
    int level = 0;
};

TEST_F(TrapRoomPlayTest, TheButtonOfABuiltTrapRoomStopsItsSpikesForGood) {
    RoomDung* room = StartTrapLevel();
    ASSERT_NE(room, nullptr) << "no level has a trap room";
    SCOPED_TRACE("level " + std::to_string(level));
    Spikes* spikes = nullptr;
    for (const Ref<Obstacle>& o : room->obstacles)
        if (auto* s = dynamic_cast<Spikes*>(o.Get())) spikes = s;
    ASSERT_NE(spikes, nullptr);
    ObstacleButton* button = room->obstacleButton.Get();
    ASSERT_NE(button, nullptr);
    // The button is the content's: a part that goes down and its two looks.
    ASSERT_TRUE(button->btn && button->badBtn && button->goodBtn);
    EXPECT_EQ(button->obstacles.size(), room->obstacles.size());

    Player& hero = *Player::Instance();
    hero.hpMax = 20;
    hero.hp = 20.0f;
    Stand(spikes->gameObject().position(), 3.3);  // a full cycle: one thrust at most
    EXPECT_LT(hero.hp, 17.0f) << "a raised board hurts";
    const float hurt = hero.hp;

    const float buttonUp = button->btn->position().y;
    Stand(button->gameObject().position(), 0.1);
    EXPECT_TRUE(button->isComplete);
    EXPECT_FALSE(spikes->isStopped()) << "the traps stop when the press ends";
    Seconds(0.3);
    EXPECT_NEAR(button->btn->position().y, buttonUp - 0.25f, 1e-3f);
    EXPECT_TRUE(spikes->isStopped());
    EXPECT_TRUE(room->isComplete);
    Seconds(0.5);  // the room is done: the good look has risen in place of the bad one
    EXPECT_FALSE(button->badBtn->activeInHierarchy());
    EXPECT_TRUE(button->goodBtn->activeInHierarchy());

    hero.hp = hurt;
    Stand(spikes->gameObject().position(), 8.0);  // two cycles on the stopped spikes
    EXPECT_GE(hero.hp, hurt);
    for (Collider* c : spikes->gameObject().GetComponentsInChildren<Collider>(true))
        EXPECT_FALSE(c->enabled());
}

}  // namespace
}  // namespace vm
