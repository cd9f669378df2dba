#pragma once
// CameraController: switches the camera system between the follow camera (`moveCam`) and the
// overview camera (`navigationCam`), sets the blend time between virtual cameras and shakes
// the follow camera. One instance, the first one created is Instance().
// While the overview shows, any touch returns to play.

#include "core/SingleInstance.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace vm {

class CameraBrain;
class SkillPanel;
class VirtualCamera;

class CameraController : public Component, public KeepFirstInstance<CameraController> {
  public:
    static constexpr float kNavigationBlend = 0.7f;
    static constexpr float kShakeGain = 0.1f;
    static constexpr float kShakeTime = 0.3f;

    Ref<CameraBrain> brain;           // the main camera's blender
    Ref<VirtualCamera> followCamera;  // carries the noise channel used for the shake
    Ref<GameObject> navigationCam;    // the overview camera object
    Ref<VirtualCamera> fontainCam;    // the tutorial's fountain close-up
    Ref<GameObject> moveCam;          // the follow camera object
    Ref<SkillPanel> skillPanel;       // found in the scene at creation unless set
    TweenHandle delay;
    bool isOnNavigation = false;

    void Awake() override;
    void Update() override;

    // Back to the follow camera.
    void OnMoveCam();
    void ResetNavigation() { isOnNavigation = false; }
    // Toggles the overview camera (the main window's navigation button).
    void EnableNavigation();
    void ShakePlayerCam();
    // Default blend time of the blender, seconds.
    void SetTimeTween(float time);

  private:
};

}  // namespace vm
