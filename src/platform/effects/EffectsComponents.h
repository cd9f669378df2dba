#pragma once
// Registers the effect components for templates in content. Parameters are optional and
// named as the fields:
//   "ParticleEffect": {"duration": 1, "looping": false, "playOnAwake": true, "emissionRate": 20,
//                      "burstCount": 0, "startLifetime": 1, "startSpeed": 2, "startSize": 0.2,
//                      "startColour": [1, 1, 1, 1], "gravity": 0, "spreadAngle": 25,
//                      "fadeOut": true, "maxParticles": 256}
//   "LineRenderer": {"width": 0.05, "colour": [1, 0, 0, 1]}
//   "FloatingTextTemplate": {"lifetime": 1, "riseSpeed": 1.5, "fadeDuration": 0.3,
//                            "fontSize": 36, "colour": [1, 1, 1, 1]}

#include "platform/engine/ComponentRegistry.h"

namespace vm {

void RegisterEffectsComponents(ComponentRegistry& registry);

}  // namespace vm
