#pragma once
// The partner-game quests tab's layout: a title and one row per partner quest, in the order
// Download, FnishTutorial, UnlockSelvine, Reacj10LVl, each with its reward, its button and its
// claimed mark.

namespace vm {

class GameObject;
class Scene;
class Window;

Window& BuildMapWindow(Scene& scene, GameObject& layer);

}  // namespace vm
