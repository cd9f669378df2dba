#pragma once
// UIPanel: the hit-point panel that floats over the hero and over every enemy: a number and a
// bar, with pulses when hit or strengthened. The panel always faces the main camera.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace vm {

class Canvas;
class Slider;
class Text;

class UIPanel : public Component {
  public:
    Ref<Text> txthp;      // the number
    Ref<Slider> hpBar;    // the bar (value and maximum)
    Ref<Canvas> canvas;   // the panel's world canvas, from the same object at Start
    Vec3 startpos{0.0f};  // the panel's local position at Start

    void Start() override;
    void LateUpdate() override;

    // Number (FormatForHP) and bar value.
    void UpdateHpBar(float value);
    // Bar maximum.
    void InitPanel(float maxValue);
    // Back to startpos (local) over 0.2 s.
    void MoveBackPos();
    // To `pos` (world) over 0.4 s.
    void MoveToPos(const Vec3& pos);
    void ResetScale();
    // Power pulse: +0.8 relative over 0.2 s, in-circ, 2 loops yoyo.
    void ScaleUI();
    // Hit pulse: +0.2 relative over 0.15 s, in-circ, 2 loops yoyo.
    void ScaleUIForApplyDamage();
    void OffCanvas();
    void OnCanvas();
};

}  // namespace vm
