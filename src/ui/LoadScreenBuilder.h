#pragma once
// The in-game loading screen's layout: a dark backdrop that swallows every touch, the game's
// icon and a progress bar the player cannot drag.

namespace vm {

class GameObject;
class Scene;
class Window;

Window& BuildLoadScreenWindow(Scene& scene, GameObject& layer);

}  // namespace vm
