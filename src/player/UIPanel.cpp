/*
 * Shows hit points as text and a bar, and animates the panel with short tweens. Start records the
 * local resting place that MoveBackPos later returns to, so Start must have run before that call.
 */
#include "player/UIPanel.h"

#include "core/FloatExtension.h"
#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Text.h"

namespace vm {

void UIPanel::Start() {
    if (!canvas) canvas = GetComponent<Canvas>();
    startpos = gameObject().localPosition();
}

// Copying the camera's rotation, instead of aiming at its position, keeps the panel parallel to
// the view.
void UIPanel::LateUpdate() {
    // Always face the camera.
    if (Camera* cam = Camera::Main()) gameObject().SetRotation(cam->gameObject().rotation());
}

void UIPanel::UpdateHpBar(float value) {
    if (Text* text = txthp.Get()) text->SetText(FloatExtension::FormatForHP(value));
    if (Slider* bar = hpBar.Get()) bar->SetValueWithoutNotify(value);
}

void UIPanel::InitPanel(float maxValue) {
    if (Slider* bar = hpBar.Get()) bar->maxValue = maxValue;
}

void UIPanel::MoveBackPos() {
    Tween::LocalMove(&gameObject(), startpos, 0.2f);
}

void UIPanel::MoveToPos(const Vec3& pos) {
    Tween::Move(&gameObject(), pos, 0.4f);
}

void UIPanel::ResetScale() {
    gameObject().SetLocalScale(Vec3(1.0f));
}

// The first loop grows the panel from scale 1 to 1.8, the second brings it back, 0.4 s in all.
void UIPanel::ScaleUI() {
    Tween::Scale(&gameObject(), Vec3(0.8f), 0.2f)
        .SetRelative()
        .SetEase(Ease::InCirc)
        .SetLoops(2, LoopType::Yoyo);
}

void UIPanel::ScaleUIForApplyDamage() {
    Tween::Scale(&gameObject(), Vec3(0.2f), 0.15f)
        .SetRelative()
        .SetEase(Ease::InCirc)
        .SetLoops(2, LoopType::Yoyo);
}

// The fallback lookup lets this work before Start has filled canvas.
void UIPanel::OffCanvas() {
    if (Canvas* c = canvas ? canvas.Get() : GetComponent<Canvas>()) c->SetEnabled(false);
}

void UIPanel::OnCanvas() {
    if (Canvas* c = canvas ? canvas.Get() : GetComponent<Canvas>()) c->SetEnabled(true);
}

}  // namespace vm
