#include "player/Cursor.h"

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
    Ref<Image> ref(image);
    Tween::To<float>(
        image, kCursorAlpha, [ref] { return ref ? ref->color.w : 0.0f; },
        [ref](float a) {
            if (Image* i = ref.Get()) i->color.w = a;
        },
        alpha, Cursor::kFadeTime);
}
}  // namespace

void Cursor::Update() {
    Image* image = cursor.Get();
    if (!image) return;
    const Vec2 p = Input::PointerPosition();
    // Screen pixels are top-left origin, so "up" is minus y.
    image->gameObject().SetPosition({p.x - horizontalOffset, p.y - verticalOffset, 0.0f});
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
    if (Image* image = cursor.Get())
        Tween::RotateBy(&image->gameObject(), {0.0f, 0.0f, 15.0f}, 0.1f)
            .SetLoops(2, LoopType::Yoyo);
}

}  // namespace vm
