#pragma once
// Levitation: bobs its object along its local Y axis by valueY over `time` seconds, yoyo,
// for ever, from every enable. Enabling it again ends the previous bob first, so a pickup
// shown again does not drift upwards.

#include "platform/engine/Component.h"
#include "platform/tween/TweenHandle.h"

namespace vm {

class Levitation : public Component {
  public:
    float valueY = 0.3f;  // relative rise, units
    float time = 1.0f;    // seconds per half cycle
    TweenHandle levitation;

    void OnEnable() override;
    void OnDestroy() override;

  private:
    bool hasBase_ = false;
    float baseY_ = 0.0f;  // local Y before the first bob
};

}  // namespace vm
