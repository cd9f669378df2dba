#pragma once
// The interactive controls: Button, Toggle, Slider, TextInput, ScrollView, and RectMask2D,
// which clips what is drawn (and what can be touched) below it to its rect.

#include "platform/ui/Selectable.h"
#include "platform/ui/UiAction.h"

#include <string>

namespace vm {

class RectTransform;
class Text;

class Button : public Selectable {
  public:
    UiAction<> onClick;
    void OnPointerClick(const PointerEventData&) override;
    // What a click does, for code and tests (nothing unless usable).
    void Press();
};

// A check box. Setting isOn, from code or by a click, fires onValueChanged when the value
// changes. `graphic` (the check mark) is shown only while on.
class Toggle : public Selectable {
  public:
    UiAction<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    void OnPointerClick(const PointerEventData&) override;

  private:
    void RefreshGraphic();
    bool isOn_ = false;
};

// A horizontal bar from minValue (left) to maxValue (right). The fill rect's right anchor and
// the handle's anchors follow the value. Pressing or dragging on it sets the value.
class Slider : public Selectable {
  public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UiAction<float> onValueChanged;

    float value() const { return value_; }
    // Clamped to [min, max] (and rounded with wholeNumbers); fires onValueChanged on change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;

    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

  private:
    float Clean(float v) const;
    void SetFromPointer(Vec2 canvasPoint);
    void RefreshVisuals();
    float value_ = 0.0f;
};

// A one-line text field. Setting the text fires onChanged when it changes; a click focuses it
// and typed characters (UiEventSystem::TypeText) go to the focused field.
class TextInput : public Selectable {
  public:
    UiAction<const std::string&> onChanged;
    Ref<Text> textComponent;   // shows the text
    Ref<Graphic> placeholder;  // shown while the text is empty
    int characterLimit = 0;    // 0: no limit (counted in code points)

    const std::string& text() const { return text_; }
    void SetText(std::string value);
    void Append(std::string_view utf8);
    void Backspace();
    bool isFocused() const { return focused_; }
    void SetFocused(bool focused) { focused_ = focused; }
    void OnPointerClick(const PointerEventData&) override;
    void Update() override;

  private:
    std::string text_;
    bool focused_ = false;
};

// Scrolls `content` inside `viewport` (its own RectTransform when unset) by dragging or the
// mouse wheel. The content's anchored position is clamped so it never leaves a gap: taller
// content stays between the viewport's top and bottom, shorter content sticks to the top
// (left for horizontal scrolling).
class ScrollView : public Component, public IPointerHandler {
  public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    float wheelStep = 120.0f;  // canvas units per wheel notch

    bool HandlesPress() const override { return false; }
    bool HandlesDrag() const override { return true; }
    void OnDrag(const PointerEventData& e) override { ScrollBy(e.delta); }
    void OnScroll(Vec2 delta) override { ScrollBy({-delta.x * wheelStep, -delta.y * wheelStep}); }
    // Moves the content by a canvas-space delta, then clamps.
    void ScrollBy(Vec2 delta);
    // Clamps the content's current anchored position (after code moved it, say).
    void Clamp();
    void LateUpdate() override { Clamp(); }
};

class RectMask2D : public Component {};

}  // namespace vm
