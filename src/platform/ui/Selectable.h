#pragma once
// Pointer handlers and the base of the interactive controls.
//
// UiEventSystem sends each pointer's events to the controls under it: the press and click go to
// the nearest control on or above the touched graphic, the drag to the nearest control on or
// above it that drags (a slider, a scroll view). Positions are in the canvas's units.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UiGeometry.h"

namespace vm {

class Graphic;

struct PointerEventData {
    int pointerId = 0;
    Vec2 screenPosition{0.0f};  // pixels, top-left origin
    Vec2 position{0.0f};        // canvas units
    Vec2 delta{0.0f};           // canvas units moved since the last event
    Vec2 pressPosition{0.0f};   // canvas units where the press began
};

class IPointerHandler {
  public:
    virtual ~IPointerHandler() = default;
    // Whether the control reacts now (its own flag; groups are checked by the event system).
    virtual bool IsInteractable() const { return true; }
    virtual bool HandlesPress() const { return true; }
    virtual bool HandlesDrag() const { return false; }
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    virtual void OnScroll(Vec2 /*delta*/) {}
};

// Selectable: interactable flag and the tint of its target graphic (normal, pressed, selected,
// disabled; in that order of precedence: disabled, pressed, selected, normal). The target
// graphic defaults to the Graphic on the same object.
//
// Selected is the keyboard and controller focus (UiEventSystem::Navigate and Select): the
// selected control is tinted selectedColor and shows highlightGraphic (an outline, say), which
// is hidden otherwise. Enter or the controller's A sends it OnSubmit; arrow keys first offer the
// move to OnMove (a slider takes left and right) before the focus moves on.
class Selectable : public Component, public IPointerHandler {
  public:
    bool interactable = true;
    // Whether keys and the controller can move the focus onto it.
    bool navigable = true;
    Ref<Graphic> targetGraphic;
    Ref<Graphic> highlightGraphic;
    Color normalColor = colors::kWhite;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{1.0f, 0.9f, 0.55f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    void Awake() override;
    void Update() override { RefreshTint(); }
    bool IsInteractable() const override { return interactable; }
    // Interactable and not under a group that forbids it.
    bool IsUsable() const;
    bool IsPressed() const { return pressed_; }
    void SetInteractable(bool value);
    bool IsSelected() const { return selected_; }
    // Set by the event system as the focus moves.
    void SetSelected(bool selected);
    // Enter or A while selected.
    virtual void OnSubmit() {}
    // An arrow key or the stick while selected; true when the control used it itself.
    virtual bool OnMove(Vec2 /*direction*/) { return false; }

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void RefreshTint();

  protected:
    bool pressed_ = false;
    bool selected_ = false;
};

}  // namespace vm
