#pragma once
// The results window's layout: rays and confetti behind a panel with the title, three stars,
// the run summary, the multiply offer and the menu button.

namespace vm {

class GameObject;
class Scene;
class Window;

Window& BuildStatisticWindow(Scene& scene, GameObject& layer);

}  // namespace vm
