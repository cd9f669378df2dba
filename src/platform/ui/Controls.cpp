#include "platform/ui/Controls.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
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
    if (IsUsable()) SetIsOn(!isOn_);
}

float Slider::Clean(float v) const {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::isfinite(v) ? std::clamp(v, lo, hi) : lo;
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    const float old = value_;
    SetValueWithoutNotify(v);
    if (value_ != old) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clean(v);
    RefreshVisuals();
}

float Slider::normalizedValue() const {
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

void TextInput::SetText(std::string value) {
    if (characterLimit > 0) {
        std::u32string cps = DecodeUtf8(value);
        if (cps.size() > std::size_t(characterLimit)) {
            cps.resize(std::size_t(characterLimit));
            value = EncodeUtf8(cps);
        }
    }
    if (value == text_) return;
    text_ = std::move(value);
    Update();
    onChanged.Invoke(text_);
}

void TextInput::Append(std::string_view utf8) {
    if (IsUsable()) SetText(text_ + std::string(utf8));
}

void TextInput::Backspace() {
    if (!IsUsable() || text_.empty()) return;
    std::u32string cps = DecodeUtf8(text_);
    cps.pop_back();
    SetText(EncodeUtf8(cps));
}

void TextInput::OnPointerClick(const PointerEventData&) {
    if (IsUsable()) focused_ = true;
}

void TextInput::Update() {
    Selectable::Update();
    if (Text* t = textComponent.Get()) t->text = text_;
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void ScrollView::ScrollBy(Vec2 delta) {
    RectTransform* c = content.Get();
    if (!c) return;
    // Canvas units to the content's parent frame (scaled parents scroll proportionally).
    const Xform2 frame = c->ChildFrame();
    const Vec3 s = c->gameObject().localScale();
    const Vec2 scale = frame.scale / Vec2(s.x, s.y);
    if (horizontal) c->anchoredPosition.x += delta.x / scale.x;
    if (vertical) c->anchoredPosition.y += delta.y / scale.y;
    Clamp();
}

void ScrollView::Clamp() {
    RectTransform* c = content.Get();
    const RectTransform* v = viewport ? viewport.Get() : GetComponent<RectTransform>();
    if (!c || !v) return;
    const Rect cr = c->CanvasRect(), vr = v->CanvasRect();
    const Xform2 frame = c->ChildFrame();
    const Vec3 s = c->gameObject().localScale();
    const Vec2 scale = frame.scale / Vec2(s.x, s.y);
    Vec2 shift{0.0f};
    if (horizontal) {
        if (cr.width <= vr.width)
            shift.x = vr.x - cr.x;  // short: stick to the left
        else
            shift.x = std::clamp(0.0f, vr.xMax() - cr.xMax(), vr.x - cr.x);
    }
    if (vertical) {
        if (cr.height <= vr.height)
            shift.y = vr.yMax() - cr.yMax();  // short: stick to the top
        else
            shift.y = std::clamp(0.0f, vr.yMax() - cr.yMax(), vr.y - cr.y);
    }
    c->anchoredPosition += shift / scale;
}

}  // namespace vm
