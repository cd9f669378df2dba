// The main scene as the game builds it: the hero's camera rig and run screen are wired, the
// floating numbers show on screen, and the overview camera frames the built level.
#include "core/BootedGameFixture.h"
#include "dungeon/ManagerDung.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/content/ContentRoot.h"
#include "platform/effects/FloatingText.h"
#include "platform/engine/Scene.h"
#include "platform/input/FloatingJoystick.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"
#include "player/CameraController.h"
#include "player/CameraRigBuilder.h"
#include "player/Cursor.h"
#include "player/FloatTextManager.h"
#include "player/Player.h"
#include "player/PlayerMoveController.h"
#include "progression/BonusPanel.h"
#include "progression/SkillPanel.h"
#include "progression/SkillUIItem.h"
#include "root/Game.h"
#include "ui/FloatingTextView.h"
#include "ui/LoadScreenInGame.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

// Each test gets a freshly booted game from the base fixture. Time moves only when a test calls
// Seconds, so everything that needs frames to happen, such as Start calls, loading or camera
// changes, has to be waited for explicitly.
class MainSceneTest : public BootedGameFixture {
  protected:
    Scene& scene() { return game->engine().scene(); }
    // Adding 0.5 rounds to the nearest whole frame: 0.1 seconds is 6 frames and 0.05 is 3. The
    // step is fixed at a sixtieth, so results do not depend on the speed of the machine.
    void Seconds(double s) { game->engine().RunFrames(int(s * 60.0 + 0.5), 1.0 / 60.0); }
};

TEST_F(MainSceneTest, TheHerosCamerasPanelsAndJoystickAreWiredUp) {
    CameraController* camera = CameraController::Instance();
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->brain.Get(), nullptr);
    EXPECT_NE(camera->followCamera.Get(), nullptr);
    ASSERT_NE(camera->moveCam.Get(), nullptr);
    ASSERT_NE(camera->navigationCam.Get(), nullptr);
    EXPECT_NE(camera->fontainCam.Get(), nullptr);
    // The play camera starts active and the overview camera inactive; the overview test further
    // down relies on this starting state.
    EXPECT_TRUE(camera->moveCam->activeSelf());
    EXPECT_FALSE(camera->navigationCam->activeSelf());
    // Identity is compared, not mere presence, so a controller wired to a second panel would fail.
    // The search passes true because the panel may be inactive outside a run.
    EXPECT_EQ(camera->skillPanel.Get(), scene().FindObjectOfType<SkillPanel>(true));
    EXPECT_EQ(camera->followCamera->follow.Get(), &Player::Instance()->gameObject());

    const FloatTextManager* texts = FloatTextManager::Instance();
    ASSERT_NE(texts, nullptr);
    ASSERT_EQ(texts->prefabs.size(), 3u);
    // Each number type must lead to the template of the same name. Templates in the wrong order
    // would still satisfy the count above but show damage in the wrong style.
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
    // The two components differ in type, so their game objects are compared: the stick has to sit
    // on the joystick window itself.
    EXPECT_EQ(&PlayerMoveController::Instance()->joystick->gameObject(),
              &joystickWindow->gameObject());
}

TEST_F(MainSceneTest, AFloatingNumberShowsAsTextOnTheRunScreen) {
    // Gives the scene's components their first frames before anything is spawned.
    Seconds(0.1);
    FloatTextManager::Spawn(NumberType::DamageEnemy, 1.0f, Player::kMenuPosition,
                            "<size=3>-5</size>");
    Seconds(0.05);
    const FloatingTextView* view = scene().FindObjectOfType<FloatingTextView>();
    ASSERT_NE(view, nullptr);
    bool shown = false;
    // The text that went in as size=3 is looked for as size=3em, which shows that the view both
    // displayed the number and rewrote its tag.
    for (const Text* text : view->gameObject().GetComponentsInChildren<Text>())
        shown = shown || text->text == "<size=3em>-5</size>";
    EXPECT_TRUE(shown);
}

TEST_F(MainSceneTest, SizeTagsOfFloatingTextsBecomeMultiplesOfTheFontSize) {
    // A plain number gains "em", every time it occurs in the string. A percentage is relative
    // already and stays, and an empty size or a text without tags comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"<size=3>-5</size>", "<size=3em>-5</size>"},
        {"<size=2.5>x</size> <size=4>y</size>", "<size=2.5em>x</size> <size=4em>y</size>"},
        {"<size=50%>z</size>", "<size=50%>z</size>"},
        {"<size=>", "<size=>"},
        {"plain", "plain"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(FloatingTextView::RelativeSizes(in), out) << in;
}

TEST_F(MainSceneTest, TheOverviewButtonShowsTheWholeLevelAndATouchReturnsToPlay) {
    ASSERT_TRUE(ManagerDung::Instance()->StartLevelRun(5));
    // The run becomes playable after the loading screen, so the test waits out its full duration
    // and half a second more before it checks isActive.
    Seconds(LoadScreenInGame::kDuration + 0.5);
    ASSERT_TRUE(PlayerMoveController::Instance()->isActive);
    CameraController* camera = CameraController::Instance();
    camera->EnableNavigation();
    Seconds(1.0);
    EXPECT_TRUE(camera->isOnNavigation);
    EXPECT_FALSE(PlayerMoveController::Instance()->isActive);
    const CameraBrain* brain = camera->brain.Get();
    // The brain holds a camera component and the controller a game object, so the comparison goes
    // through the component's object.
    EXPECT_EQ(&brain->activeCamera()->gameObject(), camera->navigationCam.Get());
    Vec3 centre;
    float size = 0.0f;
    // The centre and size are filled in by the call and mean nothing if it fails, hence the
    // ASSERT.
    ASSERT_TRUE(ManagerDung::Instance()->DungeonExtent(centre, size));
    const Vec3 at = camera->navigationCam->position();
    // For a level 40 units across, the camera has to be above 20.
    EXPECT_GT(at.y, size * 0.5f);  // high enough for the whole floor
    EXPECT_NEAR(at.x, centre.x, 1e-3f);

    // A single press, anywhere on the screen, has to end the overview, give control back to the
    // hero and switch the play camera on again.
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
    // Hidden here means fully transparent, not inactive, so the marker is still part of the scene
    // and could catch touches. The two checks that follow rule this out, on the image and on its
    // canvas.
    EXPECT_EQ(marker.color.w, 0.0f);
    EXPECT_FALSE(marker.raycastTarget);
    const Canvas* layer = FindCanvas(marker.gameObject());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->gameObject().GetComponent<GraphicRaycaster>(), nullptr);
    for (const Canvas* canvas : scene().FindObjectsOfType<Canvas>(true)) {
        if (canvas == layer) continue;
        // Strictly less, so not even a tie is allowed: with equal orders another canvas could
        // cover the marker. Inactive canvases count too, since they may be shown later.
        EXPECT_LT(canvas->sortingOrder, layer->sortingOrder) << canvas->gameObject().name();
    }
}

// The run screen as a player meets it on level 5: the skill buttons showing, the stick live.
class RunScreenPressTest : public MainSceneTest {
  protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        // The tests need an event system to deliver presses to the buttons. It is added before the
        // run starts, and the engine keeps it; ui is just a pointer to it.
        ui = &game->engine().AddSystem<UiEventSystem>(scene());
        // The level is set before the run starts, so the run screen sees it when it decides
        // whether to show the skills.
        ManagerDung::Instance()->lvl.SetValue(5);  // the skills are open
        ASSERT_TRUE(ManagerDung::Instance()->StartLevelRun(5));
        Seconds(LoadScreenInGame::kDuration + 0.5);
        ASSERT_TRUE(PlayerMoveController::Instance()->isActive);
        stick = PlayerMoveController::Instance()->joystick.Get();
        ASSERT_NE(stick, nullptr);
    }
    // A finger going down as the desktop front end reports it: to the input layer and the UI.
    void Press(Vec2 screen) {
        // Both receivers get the same press, as the stick listens to the input layer and the
        // buttons to the event system. A test can then check that just one of them reacts.
        InputSystem::Current()->FeedPointerDown(kMousePointer, screen);
        ui->PointerDown(0, screen);
        Seconds(0.05);
    }
    void Lift(Vec2 screen) {
        InputSystem::Current()->FeedPointerUp(kMousePointer, screen);
        ui->PointerUp(0, screen);
        Seconds(0.05);
    }
    // The screen pixel at the centre of a UI element (the viewport is the reference size).
    static Vec2 ScreenCentre(const GameObject& o) {
        // Canvas y grows upwards and screen y downwards, so y is flipped: with a reference height
        // of 1920, a canvas y of 200 is screen y 1720. No scaling is applied, so the result holds
        // only while the viewport equals the reference size.
        const Vec2 c = CanvasRectOf(o).center();
        return {c.x, CanvasScaler::kDefaultReference.y - c.y};
    }
    // Neither pointer owns its object. Both are set in SetUp and are valid until TearDown destroys
    // the game.
    UiEventSystem* ui = nullptr;
    FloatingJoystick* stick = nullptr;
};

TEST_F(RunScreenPressTest, APressOnASkillButtonPressesItAndLeavesTheStickAlone) {
    const SkillPanel* skills = scene().FindObjectOfType<SkillPanel>(true);
    // Checked first, because a press on an invisible button would say nothing about who takes the
    // touch.
    ASSERT_GT(skills->canvasGroup->alpha, 0.0f) << "the skill buttons show on level 5";
    Button& splash = *skills->items[0]->btn;
    const Vec2 at = ScreenCentre(splash.gameObject());
    Press(at);
    EXPECT_TRUE(splash.IsPressed());
    EXPECT_FALSE(stick->IsHeld());
    // The finger slides 150 pixels left while still down. A stick that merely looked at the
    // current position would take hold now, so the press must stay with the button it began on.
    InputSystem::Current()->FeedPointerMove(kMousePointer, at + Vec2(-150.0f, 0.0f));
    Seconds(0.05);
    EXPECT_FALSE(stick->IsHeld()) << "dragging off the button does not grab the stick either";
    EXPECT_FALSE(PlayerMoveController::Instance()->isMove);
    Lift(at);
}

TEST_F(RunScreenPressTest, OnTheRunScreenOnlyControlsTakeTouches) {
    const Canvas* hud = FindCanvas(*scene().Find("RunHud"));
    const Canvas* joystick = FindCanvas(stick->gameObject());
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(joystick, nullptr);
    int targets = 0;
    for (const Graphic* graphic : scene().FindObjectsOfType<Graphic>(true)) {
        const Canvas* canvas = FindCanvas(graphic->gameObject());
        // Graphics on other canvases, and those that let touches through, are not of interest
        // here.
        if ((canvas != hud && canvas != joystick) || !graphic->raycastTarget) continue;
        // Walks up from the graphic to the nearest control. A label or icon inside a button passes
        // thanks to its parent, while a decorative panel reaches the root, ends as null and fails.
        const GameObject* o = &graphic->gameObject();
        while (o && !o->GetComponent<Selectable>()) o = o->parent();
        EXPECT_NE(o, nullptr) << graphic->gameObject().name() << " would swallow a press";
        ++targets;
    }
    // Guards against an empty pass: if no graphic had been examined, the loop would have found
    // nothing wrong.
    EXPECT_GE(targets, 4) << "the three skill buttons and the MAP button";
}

TEST_F(RunScreenPressTest, APressOnTheOpenFloorGrabsTheStick) {
    const Vec2 floor{540.0f, 1100.0f};
    // A precondition: with UI at this point the press would belong to it, and the test would not
    // be about open floor.
    ASSERT_FALSE(ui->IsPointerOverUi(floor));
    Press(floor);
    EXPECT_TRUE(stick->IsHeld());
    // The stick has no fixed place; its base has to appear exactly where the finger lands.
    EXPECT_EQ(stick->basePosition(), floor);
    Lift(floor);
    EXPECT_FALSE(stick->IsHeld());
}

}  // namespace
}  // namespace vm
