#pragma once
// The small dialogs' layers (1080x1920): the rating request, the feedback dialog, the offline
// notice and the boss banner.

namespace vm {

class GameObject;
class Scene;
class Window;

Window& BuildRateUsWindow(Scene& scene, GameObject& layer);
Window& BuildDislikeWindow(Scene& scene, GameObject& layer);
Window& BuildDisconnectWindow(Scene& scene, GameObject& layer);
Window& BuildBossWindow(Scene& scene, GameObject& layer);

}  // namespace vm
