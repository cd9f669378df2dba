/*
 * Turns clicks, drags, keys and typed text into state changes on a button, a check box, a slider
 * and a text field, and keeps their graphics in step. The input handlers check IsUsable() before
 * changing a value, while the value setters meant for code do not. Toggle and Slider store the
 * value and refresh their visuals first and invoke the event last, so a listener already sees the
 * new state. Text changes meet in TextInput::Edit, which works on code points, while text_ holds
 * UTF-8.
 */
#include "platform/ui/Controls.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"

#include <cmath>

namespace vm {

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

void Button::Press() {
    if (IsUsable()) onClick.Invoke();
}

void Toggle::SetIsOn(bool value) {
    // Setting the current value again is silent, so a listener that writes the same value back
    // does not loop.
    if (value == isOn_) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    RefreshGraphic();
}

void Toggle::RefreshGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    OnSubmit();
}

void Toggle::OnSubmit() {
    if (IsUsable()) SetIsOn(!isOn_);
}

// std::clamp needs its bounds in order, so they are sorted first and a slider with minValue above
// maxValue still works. NaN and infinity become the lower bound.
float Slider::Clean(float v) const {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::isfinite(v) ? std::clamp(v, lo, hi) : lo;
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    const float old = value_;
    SetValueWithoutNotify(v);
    // The comparison uses the cleaned value: with wholeNumbers, a drag from 3.1 to 3.3 stays at 3
    // and fires nothing.
    if (value_ != old) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clean(v);
    RefreshVisuals();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero below. A reversed one works: min 10, max 0 and value 7.5
    // give -2.5 / -10 = 0.25.
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::RefreshVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin.x = 0.0f;
        fill->anchorMax.x = t;
    }
    if (RectTransform* handle = handleRect.Get()) handle->anchorMin.x = handle->anchorMax.x = t;
}

void Slider::SetFromPointer(Vec2 p) {
    if (!IsUsable()) return;
    const auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    const Rect r = rt->CanvasRect();
    if (r.width <= 0) return;
    // With r.x = 100 and width 200, a press at x = 150 gives t = 0.25, which is 2.5 on a 0..10
    // slider. A drag past either end stays at that end.
    const float t = std::clamp((p.x - r.x) / r.width, 0.0f, 1.0f);
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    SetFromPointer(e.position);
}

bool Slider::OnMove(Vec2 direction) {
    // A vertical or exactly diagonal move is refused. A horizontal one returns true even at the
    // end of the range, where the value does not change.
    if (std::abs(direction.x) <= std::abs(direction.y) || !IsUsable()) return false;
    const float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
    SetValue(value_ + (direction.x > 0 ? step : -step));
    return true;
}

void TextInput::SetText(std::string value) {
    std::u32string cps = DecodeUtf8(value);
    Edit(std::move(cps), -1);
}

// A negative caret means the end of the text. The limit cuts the tail, not the inserted part: with
// limit 5, "xy" typed at caret 2 of "abcd" gives "abxyc" with the caret at 4.
void TextInput::Edit(std::u32string cps, int caret) {
    if (characterLimit > 0 && cps.size() > std::size_t(characterLimit))
        cps.resize(std::size_t(characterLimit));
    const int length = int(cps.size());
    caret_ = caret < 0 ? length : std::min(caret, length);
    blinkFrom_ = Time::RealTime();
    std::string value = EncodeUtf8(cps);
    // The caret and the blink start are already updated here, so an edit that leaves the text
    // unchanged still moves the caret but does not notify.
    if (value == text_) return;
    text_ = std::move(value);
    Update();
    onChanged.Invoke(text_);
}

void TextInput::Append(std::string_view utf8) {
    if (!IsUsable()) return;
    std::u32string cps = DecodeUtf8(text_);
    const std::u32string added = DecodeUtf8(utf8);
    const int at = std::min(caret_, int(cps.size()));
    cps.insert(std::size_t(at), added);
    Edit(std::move(cps), at + int(added.size()));
}

void TextInput::Backspace() {
    if (!IsUsable() || caret_ == 0) return;
    std::u32string cps = DecodeUtf8(text_);
    const int at = std::min(caret_, int(cps.size()));
    if (at == 0) return;
    cps.erase(std::size_t(at - 1), 1);
    Edit(std::move(cps), at - 1);
}

void TextInput::Delete() {
    if (!IsUsable()) return;
    std::u32string cps = DecodeUtf8(text_);
    if (caret_ >= int(cps.size())) return;
    cps.erase(std::size_t(caret_), 1);
    Edit(std::move(cps), caret_);
}

void TextInput::SetCaretPosition(int position) {
    caret_ = std::clamp(position, 0, int(DecodeUtf8(text_).size()));
    blinkFrom_ = Time::RealTime();
}

void TextInput::SetFocused(bool focused) {
    // Only gaining focus restarts the blink; a repeated click while editing leaves its phase
    // alone.
    if (focused && !focused_) blinkFrom_ = Time::RealTime();
    focused_ = focused;
    RefreshCaret();
}

void TextInput::OnPointerClick(const PointerEventData&) {
    if (IsUsable()) SetFocused(true);
}

void TextInput::Update() {
    Selectable::Update();
    if (Text* t = textComponent.Get()) {
        t->text = text_;
        t->settings.richText = false;  // typed "<b>" stays on screen as typed
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
    RefreshCaret();
}

float TextInput::CaretOffset() const {
    const Text* t = textComponent.Get();
    if (!t) return 0.0f;
    const auto* rt = t->GetComponent<RectTransform>();
    if (!rt) return 0.0f;
    TextSettings line = t->settings;
    line.wrap = false;
    line.richText = false;
    const Rect box = rt->LocalRect();
    const SpriteAtlas& atlas = SpriteAtlas::Shared();
    // Trailing spaces do not widen a laid-out line; a bar after them does.
    auto width = [&](std::string_view s) {
        const std::string probe = std::string(s) + "|";
        return LayoutText(probe, line, box, atlas).size.x -
               LayoutText("|", line, box, atlas).size.x;
    };
    std::u32string cps = DecodeUtf8(text_);
    // The minimum keeps resize from padding the string with null characters if the caret lies
    // beyond the end.
    cps.resize(std::min(cps.size(), std::size_t(caret_)));
    const float before = width(EncodeUtf8(cps));
    const float whole = width(text_);
    const float align = float(int(line.alignment) % 3) * 0.5f;
    return align * (box.width - whole) + before;
}

void TextInput::RefreshCaret() {
    RectTransform* bar = caretRect.Get();
    if (!bar) return;
    const bool editing = focused_ && IsUsable();
    bool on = editing;
    if (editing && caretBlinkPeriod > 0.0f) {
        // The first half of each cycle is the visible one, so resetting blinkFrom_ shows the bar
        // at once; a period of 1.06 keeps it on for 0.53 seconds.
        const double phase = std::fmod(Time::RealTime() - blinkFrom_, double(caretBlinkPeriod));
        on = phase < caretBlinkPeriod * 0.5;
    }
    for (auto* g : bar->gameObject().GetComponents<Graphic>()) g->SetEnabled(on);
    if (!editing) return;
    // Anchoring to the parent's left edge makes anchoredPosition.x the same measure that
    // CaretOffset returns. The bar's own y offset is kept.
    bar->anchorMin = bar->anchorMax = Vec2(0.0f, 0.5f);
    bar->anchoredPosition.x = CaretOffset();
}

}  // namespace vm
