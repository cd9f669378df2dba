#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace vm {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    RefreshTint();
}

bool Selectable::IsUsable() const {
    return interactable && EffectiveGroup(gameObject()).interactable;
}

void Selectable::SetInteractable(bool value) {
    interactable = value;
    if (!value) pressed_ = false;
    RefreshTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    pressed_ = true;
    RefreshTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    RefreshTint();
}

void Selectable::RefreshTint() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    g->tint = !IsUsable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

}  // namespace vm
