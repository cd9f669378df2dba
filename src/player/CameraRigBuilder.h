#pragma once
// BuildCameraRig: the main scene's cameras and the hero's camera controller.
//
//   Main Camera        Camera (the main one) and CameraBrain, which the controller drives
//   CameraRig
//     MoveCam          VirtualCamera following the hero (the shake's noise channel), live
//     NavigationCam    VirtualCamera over the whole level (OverviewFit places it), off
//     FontainCam       VirtualCamera for the tutorial's fountain close-up, off
//     OverviewTarget   the point the overview looks at
//   CameraController   wired to all of the above and to `skillPanel`
//
// Build it after the hero and the skill panel; the follow camera looks at `hero`.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace vm {

class CameraController;
class GameObject;
class Scene;
class SkillPanel;
class VirtualCamera;

// Places its object (a fixed virtual camera) high above the built dungeon each time it is
// switched on, far enough back for the whole floor to fit the main camera's view.
class OverviewFit : public Component {
  public:
    static constexpr float kPitch = 70.0f;  // degrees below the horizon
    static constexpr float kMargin = 1.1f;  // of the dungeon's largest extent
    Ref<GameObject> target;                 // moved to the dungeon's centre; the camera looks at it
    Ref<VirtualCamera> camera;

    void OnEnable() override { Fit(); }
    void Fit();
};

CameraController& BuildCameraRig(Scene& scene, GameObject& hero, SkillPanel* skillPanel);

}  // namespace vm
