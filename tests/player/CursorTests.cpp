#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/Cursor.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

// A marker on a portrait 1080x1920 canvas, anchored at its bottom-left corner as the run HUD
// builds it, with the pointer fed through the input layer.
class CursorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.AddSystem<TweenSystem>();
        input = &engine.AddSystem<InputSystem>();
        camera = &engine.scene().CreateObject("Camera")->AddComponent<Camera>();
        GameObject* layer = engine.scene().CreateObject("CursorLayer");
        layer->AddComponent<Canvas>();
        layer->AddComponent<CanvasScaler>();
        GameObject* marker = engine.scene().CreateObject("Cursor", layer);
        rect = &marker->AddComponent<RectTransform>();
        rect->SetPointAnchored({0.0f, 0.0f}, {120.0f, 120.0f});
        image = &marker->AddComponent<Image>();
        image->color.w = 0.0f;
        cursor = &layer->AddComponent<Cursor>();
        cursor->cursor = image;
    }
    void Frames(int n) { engine.RunFrames(n, 1.0 / 60.0); }
    void Seconds(double s) { Frames(int(s * 60.0 + 0.5)); }
    void Key(KeyCode key) {
        input->FeedKeyDown(key);
        Frames(1);
        input->FeedKeyUp(key);
    }
    float TwistDegrees() const { return glm::degrees(glm::eulerAngles(Twist()).z); }
    Quat Twist() const { return image->gameObject().localRotation(); }

    Engine engine;
    InputSystem* input = nullptr;
    Camera* camera = nullptr;
    RectTransform* rect = nullptr;
    Image* image = nullptr;
    Cursor* cursor = nullptr;
};

struct PlacementCase {
    Vec2 viewport;
    Vec2 pointer;
    float horizontalOffset, verticalOffset;
    Vec2 canvas;
};

TEST_F(CursorTest, TheMarkerSitsAtThePointerMovedLeftAndUpByItsOffsetsInCanvasUnits) {
    const PlacementCase cases[] = {
        // The reference size itself: one pixel per unit, canvas y up from the bottom.
        {{1080, 1920}, {100, 300}, 10, 20, {90, 1640}},
        {{1080, 1920}, {100, 300}, -10, -20, {110, 1600}},  // right and down
        // Half the width and a taller screen: two units a pixel, 120-pixel bars above and
        // below the canvas.
        {{540, 1200}, {100, 300}, 10, 20, {180, 1600}},
        {{540, 1200}, {270, 600}, 0, 0, {540, 960}},  // the centre stays the centre
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "viewport " << c.viewport.x << "x" << c.viewport.y << ", offsets "
                     << c.horizontalOffset << ", " << c.verticalOffset);
        const ScreenMapping map = ScreenMapping::Fit(CanvasScaler::kDefaultReference, c.viewport);
        const Vec2 point =
            Cursor::CanvasPoint(c.pointer, c.horizontalOffset, c.verticalOffset, map);
        EXPECT_NEAR(point.x, c.canvas.x, 1e-3f);
        EXPECT_NEAR(point.y, c.canvas.y, 1e-3f);

        // The component does the same every frame, through the main camera's viewport.
        camera->viewportSize = c.viewport;
        cursor->horizontalOffset = c.horizontalOffset;
        cursor->verticalOffset = c.verticalOffset;
        input->FeedPointerMove(kMousePointer, c.pointer);
        Frames(1);
        EXPECT_NEAR(rect->anchoredPosition.x, c.canvas.x, 1e-3f);
        EXPECT_NEAR(rect->anchoredPosition.y, c.canvas.y, 1e-3f);
        EXPECT_NEAR(rect->CanvasRect().center().x, c.canvas.x, 1e-3f) << "the pivot lands there";
    }
}

TEST_F(CursorTest, KeySFadesTheMarkerInAndKeyDFadesItOutOverAThirdOfASecond) {
    Key(KeyCode::S);
    Seconds(Cursor::kFadeTime * 0.5);
    EXPECT_GT(image->color.w, 0.2f);
    EXPECT_LT(image->color.w, 0.8f);
    Seconds(Cursor::kFadeTime * 0.5 + 0.05);
    EXPECT_FLOAT_EQ(image->color.w, 1.0f);

    Key(KeyCode::D);
    Seconds(Cursor::kFadeTime * 0.5);
    EXPECT_LT(image->color.w, 0.8f);
    Key(KeyCode::S);  // a fade the other way takes over from where it is
    Seconds(Cursor::kFadeTime + 0.05);
    EXPECT_FLOAT_EQ(image->color.w, 1.0f);

    Key(KeyCode::D);
    Seconds(Cursor::kFadeTime + 0.05);
    EXPECT_FLOAT_EQ(image->color.w, 0.0f);
}

TEST_F(CursorTest, AFingerGoingDownTwistsTheMarkerAboutZAndBack) {
    input->FeedPointerDown(kMousePointer, {300, 300});
    Seconds(Cursor::kTwistTime);
    EXPECT_NEAR(TwistDegrees(), Cursor::kTwistDegrees, 2.0f);
    Seconds(Cursor::kTwistTime + 0.05);
    EXPECT_NEAR(TwistDegrees(), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::angle(Twist()), 0.0f, 1e-4f) << "only about z";
    EXPECT_EQ(image->color.w, 0.0f) << "a press does not show a hidden marker";
}

}  // namespace
}  // namespace vm
