/*
 * Derives a control's look from its state: setters and pointer handlers change a flag and then
 * call RefreshTint, which works out tint and highlight afresh, and the per-frame Update does the
 * same, so a group that turns non-interactable shows without a call here.
 */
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
    // Otherwise a control disabled while held would show pressedColor again if enabled before the
    // pointer comes up.
    if (!value) pressed_ = false;
    RefreshTint();
}

void Selectable::SetSelected(bool selected) {
    selected_ = selected;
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
    const bool usable = IsUsable();
    if (Graphic* h = highlightGraphic.Get()) h->SetEnabled(selected_ && usable);
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    g->tint = !usable     ? disabledColor
              : pressed_  ? pressedColor
              : selected_ ? selectedColor
                          : normalColor;
}

}  // namespace vm
