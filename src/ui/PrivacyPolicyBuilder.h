#pragma once
// BuildPrivacyPolicyWindow: the consent window's layer (the start scene's, 1080x1920): the
// title and text, the three agreement rows (privacy policy, terms of use, data transfer), the
// three links and the Accept and Accept all buttons.

namespace vm {

class GameObject;
class PrivacyPolicyWindow;
class Scene;

PrivacyPolicyWindow& BuildPrivacyPolicyWindow(Scene& scene, GameObject& layer);

}  // namespace vm
