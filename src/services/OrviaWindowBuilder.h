#pragma once
// The partner game's invitation: a panel with the partner's art, a line, OK and close.

namespace vm {

class GameObject;
class Scene;
class Window;

Window& BuildOrviaWindow(Scene& scene, GameObject& layer);

}  // namespace vm
