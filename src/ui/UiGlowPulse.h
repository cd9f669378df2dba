#pragma once
// UiGlowPulse: a soft glow (sprite "Glow") that breathes behind something worth a look: its
// scale swells from 1 to `scale` and its alpha from `minAlpha` to `maxAlpha` and back, once a
// `period`, for ever. Play() starts it from rest; Stop() puts the glow back at rest (scale 1,
// alpha maxAlpha). The tweens are of this object and its image, so they die with them.

#include "platform/engine/Component.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenTypes.h"

namespace vm {

class UiGlowPulse : public Component {
  public:
    float period = 1.2f;  // seconds, out and back
    float scale = 1.15f;
    float minAlpha = 0.45f;
    float maxAlpha = 1.0f;
    TimeBase timeBase = TimeBase::Game;

    void Play();
    void Stop();
    bool IsPulsing() const { return swell_.IsPlaying(); }
    void OnDisable() override { Stop(); }

  private:
    TweenHandle swell_, fade_;
};

}  // namespace vm
