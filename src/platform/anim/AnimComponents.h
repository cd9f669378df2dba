#pragma once
// Registers the animation components for templates in content:
//   "Animator": {"controller": "hero"}   (an id of content/anim/hero.json, already loaded
//                                          into AnimatorControllerLibrary::Global())

#include "platform/engine/ComponentRegistry.h"

namespace vm {

void RegisterAnimationComponents(ComponentRegistry& registry);

}  // namespace vm
