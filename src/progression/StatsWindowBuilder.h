#pragma once
// The hero screen's layout: the two tab buttons, the stats list (rows made by the row template
// when the window first becomes active) and the equipment view with the hero preview, the item
// slots and the selected item's details.

namespace vm {

class GameObject;
class Scene;
class Window;

Window& BuildStatsWindow(Scene& scene, GameObject& layer);

}  // namespace vm
