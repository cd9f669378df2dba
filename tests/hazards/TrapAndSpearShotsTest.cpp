// Pictures of what a player sees of the spear and of a trap room, from a real level rendered
// into an offscreen GL context: the spear in the hero's hand, the spear in flight, and a trap
// room before and after its floor button. Written to the working directory (spear-in-hand.png,
// spear-in-flight.png, trap-room-before.png, trap-room-after.png) to be looked at; the test
// checks what the pictures rely on. Skips without an OpenGL 3.3 context.
#include "core/MemoryGame.h"
#include "dungeon/ManagerDung.h"
#include "dungeon/RoomDung.h"
#include "enemies/Enemy.h"
#include "hazards/ObstacleButton.h"
#include "hazards/Spikes.h"
#include "platform/content/ContentRoot.h"
#include "platform/render/GlFixture.h"
#include "player/AnimationPlayerController.h"
#include "player/HeroModelManager.h"
#include "player/Player.h"
#include "player/Spear.h"
#include "progression/BonusManager.h"
#include "root/Game.h"
#include "dungeon/ManagerDung.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

// The renderer's offscreen context (GlFixture), drawing a booted game from a fixed camera.
class TrapAndSpearShotsTest : public test::GlScreenshotTest {
  protected:
    void SetUp() override {
        test::GlScreenshotTest::SetUp();
        if (IsSkipped()) return;
        // One engine at a time: the game brings its own.
        engine.reset();
        render = nullptr;
        std::string error;
        game = BootMemoryGame(error, false);
        ASSERT_TRUE(game) << error;
        RenderSystem& view = game->engine().AddSystem<RenderSystem>(*renderer);
        view.SetViewport(window->DrawableViewport());
        view.SetCameraSource(&camera);
    }
    void TearDown() override {
        game.reset();
        test::GlScreenshotTest::TearDown();
        ContentRoot::SetGlobalDir(VM_CONTENT_DIR);
    }
    void Seconds(double s) {
        for (int i = 0; i < int(s * 60.0 + 0.5); ++i) {
            game->engine().Frame(1.0 / 60.0);
            window->Swap();
        }
    }
    void Shot(const char* file) {
        game->engine().Frame(1.0 / 60.0);
        const Viewport vp = window->DrawableViewport();
        const PixelImage image = ReadFramebuffer(vp.width, vp.height);
        window->Swap();
        EXPECT_TRUE(WritePng(file, image)) << file;
        EXPECT_GT(CountDistinctColours(image), 64) << file;
    }
    Player& Hero() { return *Player::Instance(); }
    void Look(const Vec3& at) { camera.target = at + Vec3(0.0f, 0.8f, 0.0f); }

    std::unique_ptr<Game> game;
    FixedCamera camera;
};

TEST_F(TrapAndSpearShotsTest, TheSpearInTheHandAndInFlight) {
    ManagerDung& manager = *ManagerDung::Instance();
    manager.lvl.SetValue(4);
    ASSERT_TRUE(StartLevelRun(4));
    Seconds(4.5);
    // In the spawn room, the Spear bonus taken.
    BonusManager::Instance()->TakeBonus(BonusType::Spear);
    camera.distance = 6.0f;
    camera.pitch = 40.0f;
    camera.yaw = 30.0f;
    Look(Hero().gameObject().position());
    Seconds(0.3);
    Spear& hand = *Hero().heroModelManager->currentModel->spear;
    ASSERT_TRUE(hand.gameObject().activeInHierarchy());
    Shot("spear-in-hand.png");

    // Walking into the first room with enemies throws it.
    RoomDung* fight = nullptr;
    for (const Ref<RoomDung>& r : manager.path)
        if (r && !r->isComplete && !r->enemies.empty()) {
            fight = r.Get();
            break;
        }
    ASSERT_NE(fight, nullptr);
    Hero().gameObject().SetPosition(fight->gameObject().position() + Vec3(0.0f, 0.0f, -3.5f));
    Spear* flying = nullptr;
    for (int i = 0; i < 120 && !flying; ++i) {
        Seconds(1.0 / 60.0);
        for (Spear* s : game->engine().scene().FindObjectsOfType<Spear>())
            if (s->isFly) flying = s;
    }
    ASSERT_NE(flying, nullptr);
    Seconds(3.0 / 60.0);
    ASSERT_TRUE(flying->isFly && flying->target);
    const Vec3 from = Hero().gameObject().position();
    const Vec3 to = flying->target->gameObject().position();
    camera.distance = 6.0f + glm::distance(from, to);
    camera.pitch = 60.0f;
    camera.yaw = 0.0f;
    Look((from + to) * 0.5f);
    Shot("spear-in-flight.png");
}

TEST_F(TrapAndSpearShotsTest, ATrapRoomBeforeAndAfterItsButton) {
    ManagerDung& manager = *ManagerDung::Instance();
    manager.lvl.SetValue(10);
    ASSERT_TRUE(StartLevelRun(10));
    Seconds(4.5);
    RoomDung* room = nullptr;
    for (const Ref<RoomDung>& r : manager.path)
        if (r && r->roomType == RoomType::TrapRoom) room = r.Get();
    ASSERT_NE(room, nullptr);
    ObstacleButton& button = *room->obstacleButton;
    Spikes* spikes = nullptr;
    for (const Ref<Obstacle>& o : room->obstacles)
        if (auto* s = dynamic_cast<Spikes*>(o.Get())) spikes = s;
    ASSERT_NE(spikes, nullptr);

    const Vec3 centre = room->gameObject().position();
    Hero().gameObject().SetPosition(button.gameObject().position() + Vec3(0.0f, 0.0f, -1.8f));
    camera.distance = 19.0f;
    camera.pitch = 58.0f;
    Look(centre);
    // Wait for a thrust, so the raised spikes are in the picture.
    for (int i = 0; i < 400 && !spikes->IsRaised(); ++i) Seconds(1.0 / 60.0);
    ASSERT_TRUE(spikes->IsRaised());
    Seconds(0.1);
    Shot("trap-room-before.png");

    Hero().gameObject().SetPosition(button.gameObject().position());
    Seconds(1.5);
    ASSERT_TRUE(spikes->isStopped());
    ASSERT_TRUE(room->isComplete);
    Hero().gameObject().SetPosition(button.gameObject().position() + Vec3(0.0f, 0.0f, -1.8f));
    Seconds(0.5);
    Shot("trap-room-after.png");
}

}  // namespace
}  // namespace vm
