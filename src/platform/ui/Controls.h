#pragma once
// The interactive controls: Button, Toggle, Slider, TextInput and RectMask2D, which clips what
// is drawn (and what can be touched) below it to its rect. ScrollView has its own header.

#include "platform/ui/ScrollView.h"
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
    void OnSubmit() override { Press(); }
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
    void OnSubmit() override;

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
    // Left and right keys step the value by a tenth of the range (1 with wholeNumbers).
    bool OnMove(Vec2 direction) override;

  private:
    float Clean(float v) const;
    void SetFromPointer(Vec2 canvasPoint);
    void RefreshVisuals();
    float value_ = 0.0f;
};

// A one-line text field with a caret. Setting the text fires onChanged when it changes; a click
// (or Enter on it when it has the keyboard focus) starts editing: the event system then sends it
// typed text and editing keys until a press lands elsewhere, Enter or Escape. Typed text goes in
// at the caret, a code point index from 0 (before the first character) to the length; setting
// the text from code puts the caret at the end. The field shows its text as typed: rich-text
// markup in it is not interpreted.
//
// caretRect, when set, is a thin graphic that is a child of the text component's object: while
// editing it is shown, blinking (on real time, solid for a moment after each key), at the
// caret's place in the text's line; otherwise it is hidden.
class TextInput : public Selectable {
  public:
    UiAction<const std::string&> onChanged;
    Ref<Text> textComponent;         // shows the text
    Ref<Graphic> placeholder;        // shown while the text is empty
    Ref<RectTransform> caretRect;    // the caret's bar (optional)
    int characterLimit = 0;          // 0: no limit (counted in code points)
    float caretBlinkPeriod = 1.06f;  // seconds for one on-off cycle; 0: no blinking

    const std::string& text() const { return text_; }
    void SetText(std::string value);
    // Inserts at the caret and moves the caret after it (nothing unless usable).
    void Append(std::string_view utf8);
    // Removes the code point before (Backspace) or after (Delete) the caret.
    void Backspace();
    void Delete();
    int caretPosition() const { return caret_; }
    // Clamped to 0..length.
    void SetCaretPosition(int position);
    void MoveCaret(int delta) { SetCaretPosition(caret_ + delta); }
    // The caret's x from the left edge of the text's rect, in the text's local units (how the
    // caret bar is placed; needs the shared sprite atlas for the font's metrics).
    float CaretOffset() const;
    bool isFocused() const { return focused_; }
    void SetFocused(bool focused);
    void OnPointerClick(const PointerEventData&) override;
    void Update() override;

  private:
    void Edit(std::u32string codePoints, int caret);
    void RefreshCaret();
    std::string text_;
    int caret_ = 0;
    bool focused_ = false;
    double blinkFrom_ = 0.0;  // real time of the last edit or caret move
};

class RectMask2D : public Component {};

}  // namespace vm
