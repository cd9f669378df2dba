#pragma once
// The settings and pause windows' layers (1080x1920): the settings card (switches, language
// list, privacy, delete data) with its info and confirm dialogs over it; the pause card
// (Resume, Home, switches, close).

namespace vm {

class GameObject;
class Scene;
class Window;

Window& BuildSettingWindow(Scene& scene, GameObject& layer);
Window& BuildPauseWindow(Scene& scene, GameObject& layer);

}  // namespace vm
