#pragma once
// AnimationSystem: advances every active, enabled Animator once per frame on game time, in
// creation order, after tweens (the engine's animation phase). Animators created by an event
// hook start advancing the next frame.

#include "platform/engine/Engine.h"

#include <vector>

namespace vm {

class Animator;

class AnimationSystem : public EngineSystem {
  public:
    void OnAnimation(float gameDelta) override;

  private:
    std::vector<Animator*> snapshot_;  // reused: hooks may add or destroy Animators
};

}  // namespace vm
