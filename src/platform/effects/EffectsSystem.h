#pragma once
// EffectsSystem: simulates every active, enabled ParticleEffect once per frame on game time
// (the animation phase, after tweens have moved their objects).

#include "platform/engine/Engine.h"

#include <vector>

namespace vm {

class ParticleEffect;

class EffectsSystem : public EngineSystem {
  public:
    void OnAnimation(float gameDelta) override;

  private:
    std::vector<ParticleEffect*> snapshot_;
};

}  // namespace vm
