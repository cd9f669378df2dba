#pragma once
// The fountain's offer window: a panel over a dimmed run with the title, the fountain's glowing
// heart and a line on what the heal does, the free heal or the advertisement heal in one place
// (the window shows one of them), the gem heal below, and a close button.

namespace vm {

class GameObject;
class Scene;
class Window;

Window& BuildFontainWindow(Scene& scene, GameObject& layer);

}  // namespace vm
