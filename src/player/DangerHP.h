#pragma once
// DangerHP: the low-health vignette, two images at the left and right screen edges that throb
// while it is on. OnDanger and OffDanger are idempotent. The last one created is Instance().

#include "core/SingleInstance.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace vm {

class Image;

class DangerHP : public Component, public KeepLastInstance<DangerHP> {
  public:
    static constexpr float kThrobTime = 0.7f;
    static constexpr float kFadeOutTime = 1.0f;

    Ref<Image> L, R;
    TweenHandle fadeL, fadeR;
    bool isOn = false;

    void Awake() override { RegisterInstance(this); }

    // Throb both images to full opacity and back, for ever.
    void OnDanger();
    // Stop the throb and fade both out over 1 s.
    void OffDanger();
};

}  // namespace vm
