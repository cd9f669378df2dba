#pragma once
// The hit-point panel over a character's head: a world-space canvas with the number and a bar,
// for the hero and for every enemy.

#include "platform/engine/Math.h"

namespace vm {

class GameObject;
class Scene;
class UIPanel;

// Builds the panel as a child "HpPanel" of `owner`, `height` metres above its feet, its bar
// filled with `fillColour`.
UIPanel& BuildHpPanel(Scene& scene, GameObject& owner, float height, const Vec4& fillColour);

}  // namespace vm
