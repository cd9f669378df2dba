#pragma once
// The defeat window's layout: a panel with the title, the run summary, the respawn offers
// (free, or for a video) and the way to the menu.

namespace vm {

class GameObject;
class Scene;
class Window;

Window& BuildDefeatWindow(Scene& scene, GameObject& layer);

}  // namespace vm
