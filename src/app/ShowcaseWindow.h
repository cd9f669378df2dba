#pragma once
// The sandbox's UI window: a panel with rich text, resource icons and two buttons that react to
// the mouse, shown over the test scene until the game's own screens exist.

namespace vm {

class Scene;

void BuildShowcaseWindow(Scene& scene);

}  // namespace vm
