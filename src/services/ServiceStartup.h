#pragma once
// The service start-up components, placed once under the main scene's managers: analytics and
// the social SDK start as the scene is built; the ad mediation, ad revenue and app platform
// start, and the reminders are scheduled, at the first frame.

namespace vm {

class GameObject;
class Scene;

void BuildServiceStartup(Scene& scene, GameObject& parent);

}  // namespace vm
