#pragma once
// The not-enough-gold window's layout: a small panel with the title, the close button, and the
// two choices (a video for the upgrade, or the shop) in one place; Init shows one of them.

namespace vm {

class GameObject;
class Scene;
class Window;

Window& BuildNotEnoughMoneyWindow(Scene& scene, GameObject& layer);

}  // namespace vm
