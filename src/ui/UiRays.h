#pragma once
// UiRays: a ray image (sprite "Rays") that turns about its pivot while a screen shows it, behind
// a prize or an offer. Play() starts the turn, for ever; Stop() halts it where it stands. The
// turn is a tween of this object, so it dies with it; a disabled object stops turning.

#include "platform/engine/Component.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenTypes.h"

namespace vm {

class UiRays : public Component {
  public:
    // Positive turns clockwise on screen.
    float degreesPerSecond = 30.0f;
    TimeBase timeBase = TimeBase::Game;

    void Play();
    void Stop() { turn_.Kill(); }
    bool IsTurning() const { return turn_.IsPlaying(); }
    void OnDisable() override { Stop(); }

  private:
    TweenHandle turn_;
};

}  // namespace vm
