#pragma once
// The daily quests screen's layout: the countdown, the all-daily row (progress bar and gift)
// and four quest rows.

namespace vm {

class GameObject;
class Scene;
class Window;

Window& BuildDailyWindow(Scene& scene, GameObject& layer);

}  // namespace vm
