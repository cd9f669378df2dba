/*
 * Places the marker image under the pointer each frame and answers keys and presses with short
 * tweens. Placement writes the anchored position, while the tweens touch only alpha and rotation,
 * so a fade or a twist can run while the marker moves.
 */
#include "player/Cursor.h"

#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace vm {

namespace {
constexpr PropertyKey kCursorAlpha{"cursorAlpha"};

void FadeTo(Image* image, float alpha) {
    if (!image) return;
    // The tween outlives this call, so its callbacks hold a Ref: if the image is destroyed during
    // the fade, they read 0 and write nothing.
    Ref<Image> ref(image);
    Tween::To<float>(
        image, kCursorAlpha, [ref] { return ref ? ref->color.w : 0.0f; },
        [ref](float a) {
            if (Image* i = ref.Get()) i->color.w = a;
        },
        alpha, Cursor::kFadeTime);
}
}  // namespace

// For a pointer at (300, 800) with offsets of 20 and 50, the point mapped is (280, 750): 20 pixels
// to the left and 50 up the screen.
Vec2 Cursor::CanvasPoint(Vec2 pointer, float horizontalOffset, float verticalOffset,
                         const ScreenMapping& map) {
    // Screen pixels grow downwards, so "up" is minus y.
    return map.ScreenToCanvas(pointer + Vec2(-horizontalOffset, -verticalOffset));
}

void Cursor::Update() {
    Image* image = cursor.Get();
    if (!image) return;
    const Canvas* canvas = FindCanvas(image->gameObject());
    const Camera* camera = Camera::Main();
    auto* rect = image->gameObject().GetComponent<RectTransform>();
    // Placement needs all three, but the keys and the press below work without them.
    if (canvas && camera && rect) {
        // Worked out anew each frame, so a changed viewport size takes effect at once.
        const ScreenMapping map =
            ScreenMapping::Fit(ReferenceResolution(*canvas), camera->viewportSize);
        rect->anchoredPosition =
            CanvasPoint(Input::PointerPosition(), horizontalOffset, verticalOffset, map);
    }
    if (Input::GetKeyDown(KeyCode::S)) ShowCursor();
    if (Input::GetKeyDown(KeyCode::D)) HideCursor();
    if (Input::GetPointerDown()) OnClick();
}

void Cursor::ShowCursor() {
    FadeTo(cursor.Get(), 1.0f);
}

void Cursor::HideCursor() {
    FadeTo(cursor.Get(), 0.0f);
}

void Cursor::OnClick() {
    // Two yoyo loops make one turn out and one back, 0.2 s in all, so the marker ends at the angle
    // it started from.
    if (Image* image = cursor.Get())
        Tween::RotateBy(&image->gameObject(), {0.0f, 0.0f, kTwistDegrees}, kTwistTime)
            .SetLoops(2, LoopType::Yoyo);
}

}  // namespace vm
