#pragma once
// The shop's layout: the free-coin block on top, the gem packs in a grid of two columns below.

namespace vm {

class GameObject;
class Scene;
class Window;

Window& BuildShopWindow(Scene& scene, GameObject& layer);

}  // namespace vm
