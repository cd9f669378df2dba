// The main scene as the game builds it: the hero's camera rig and run screen are wired, the
// floating numbers show on screen, and the overview camera frames the built level.
#include "core/Game.h"
#include "dungeon/ManagerDung.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/content/ContentRoot.h"
#include "platform/effects/FloatingText.h"
#include "platform/engine/Scene.h"
#include "platform/input/FloatingJoystick.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/CameraController.h"
#include "player/CameraRigBuilder.h"
#include "player/Cursor.h"
#include "player/FloatTextManager.h"
#include "player/Player.h"
#include "player/PlayerMoveController.h"
#include "progression/BonusPanel.h"
#include "progression/SkillPanel.h"
#include "ui/FloatingTextView.h"
#include "ui/LoadScreenInGame.h"
#include "ui/RunStart.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

class MainSceneTest : public ::testing::Test {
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
    Scene& scene() { return game->engine().scene(); }
    void Seconds(double s) { game->engine().RunFrames(int(s * 60.0 + 0.5), 1.0 / 60.0); }
    std::unique_ptr<Game> game;
};

TEST_F(MainSceneTest, TheHerosCamerasPanelsAndJoystickAreWiredUp) {
    CameraController* camera = CameraController::Instance();
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->brain.Get(), nullptr);
    EXPECT_NE(camera->followCamera.Get(), nullptr);
    ASSERT_NE(camera->moveCam.Get(), nullptr);
    ASSERT_NE(camera->navigationCam.Get(), nullptr);
    EXPECT_NE(camera->fontainCam.Get(), nullptr);
    EXPECT_TRUE(camera->moveCam->activeSelf());
    EXPECT_FALSE(camera->navigationCam->activeSelf());
    EXPECT_EQ(camera->skillPanel.Get(), scene().FindObjectOfType<SkillPanel>(true));
    EXPECT_EQ(camera->followCamera->follow.Get(), &Player::Instance()->gameObject());

    const FloatTextManager* texts = FloatTextManager::Instance();
    ASSERT_NE(texts, nullptr);
    ASSERT_EQ(texts->prefabs.size(), 3u);
    EXPECT_EQ(texts->GetCurrent(NumberType::DamagePlayer)->gameObject().name(), "DamagePlayer");
    EXPECT_EQ(texts->GetCurrent(NumberType::DamageEnemy)->gameObject().name(), "DamageEnemy");
    EXPECT_EQ(texts->GetCurrent(NumberType::Other)->gameObject().name(), "Other");

    ASSERT_NE(BonusPanel::Instance(), nullptr);
    EXPECT_EQ(BonusPanel::Instance()->bonusItems.size(), std::size_t(BonusPanel::kSlots));
    const SkillPanel* skills = scene().FindObjectOfType<SkillPanel>(true);
    for (const auto& item : skills->items) {
        ASSERT_NE(item.Get(), nullptr);
        EXPECT_NE(item->btn.Get(), nullptr);
        EXPECT_NE(item->blockPanel.Get(), nullptr);
        EXPECT_NE(item->timerTxt.Get(), nullptr);
    }

    Seconds(0.1);  // the hero's Start finds the joystick
    Window* joystickWindow = WindowManager::Instance()->Find(WindowType::JoyStickWindow);
    ASSERT_NE(PlayerMoveController::Instance()->joystick.Get(), nullptr);
    EXPECT_EQ(&PlayerMoveController::Instance()->joystick->gameObject(),
              &joystickWindow->gameObject());
}

TEST_F(MainSceneTest, AFloatingNumberShowsAsTextOnTheRunScreen) {
    Seconds(0.1);
    FloatTextManager::Spawn(NumberType::DamageEnemy, 1.0f, Player::kMenuPosition,
                            "<size=3>-5</size>");
    Seconds(0.05);
    const FloatingTextView* view = scene().FindObjectOfType<FloatingTextView>();
    ASSERT_NE(view, nullptr);
    bool shown = false;
    for (const Text* text : view->gameObject().GetComponentsInChildren<Text>())
        shown = shown || text->text == "<size=3em>-5</size>";
    EXPECT_TRUE(shown);
}

TEST_F(MainSceneTest, SizeTagsOfFloatingTextsBecomeMultiplesOfTheFontSize) {
    const std::pair<const char*, const char*> cases[] = {
        {"<size=3>-5</size>", "<size=3em>-5</size>"},
        {"<size=2.5>x</size> <size=4>y</size>", "<size=2.5em>x</size> <size=4em>y</size>"},
        {"<size=50%>z</size>", "<size=50%>z</size>"},
        {"<size=>", "<size=>"},
        {"plain", "plain"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(FloatingTextView::RelativeSizes(in), out) << in;
}

TEST_F(MainSceneTest, TheOverviewButtonShowsTheWholeLevelAndATouchReturnsToPlay) {
    ASSERT_TRUE(StartLevelRun(5));
    Seconds(LoadScreenInGame::kDuration + 0.5);
    ASSERT_TRUE(PlayerMoveController::Instance()->isActive);
    CameraController* camera = CameraController::Instance();
    camera->EnableNavigation();
    Seconds(1.0);
    EXPECT_TRUE(camera->isOnNavigation);
    EXPECT_FALSE(PlayerMoveController::Instance()->isActive);
    const CameraBrain* brain = camera->brain.Get();
    EXPECT_EQ(&brain->activeCamera()->gameObject(), camera->navigationCam.Get());
    Vec3 centre;
    float size = 0.0f;
    ASSERT_TRUE(ManagerDung::Instance()->DungeonExtent(centre, size));
    const Vec3 at = camera->navigationCam->position();
    EXPECT_GT(at.y, size * 0.5f);  // high enough for the whole floor
    EXPECT_NEAR(at.x, centre.x, 1e-3f);

    InputSystem::Current()->FeedPointerDown(kMousePointer, {500, 900});
    Seconds(0.1);
    EXPECT_FALSE(camera->isOnNavigation);
    EXPECT_TRUE(PlayerMoveController::Instance()->isActive);
    EXPECT_TRUE(camera->moveCam->activeSelf());
}

TEST_F(MainSceneTest, ThePointerMarkerStartsHiddenOnTopAndNeverTakesATouch) {
    const Cursor* cursor = scene().FindObjectOfType<Cursor>();
    ASSERT_NE(cursor, nullptr);
    ASSERT_NE(cursor->cursor.Get(), nullptr);
    const Image& marker = *cursor->cursor;
    EXPECT_EQ(marker.color.w, 0.0f);
    EXPECT_FALSE(marker.raycastTarget);
    const Canvas* layer = FindCanvas(marker.gameObject());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->gameObject().GetComponent<GraphicRaycaster>(), nullptr);
    for (const Canvas* canvas : scene().FindObjectsOfType<Canvas>(true)) {
        if (canvas == layer) continue;
        EXPECT_LT(canvas->sortingOrder, layer->sortingOrder) << canvas->gameObject().name();
    }
}

}  // namespace
}  // namespace vm
