#pragma once
// AlarmZone: the shaman's pulsing warning circle, a flat sprite on the floor (alpha 0 when
// off). Author the sprite so that scale 1 is a radius of 1.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace vm {

class Image;

class AlarmZone : public Component {
  public:
    Ref<GameObject> zone;  // the floor sprite's object
    TweenHandle scaleTween, fadeTween;
    float alpha = 0.0f;  // the sprite's alpha (the renderer reads it through the zone)

    // Fades in to 0.4 over 0.6 s at scale `radius` and pulses (-0.2, 0.7 s, 4 loops yoyo).
    void Awake() override;
    void OnZone(float radius);
    // Kills both tweens; alpha 0 at once.
    void OffZone();
    void SetAlpha(float value);
};

}  // namespace vm
