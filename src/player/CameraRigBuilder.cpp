/*
 * Creates the cameras and their controller, and works out where the overview camera must stand to
 * frame the dungeon. Which virtual camera is meant to be live follows from two things: whether its
 * object is switched on and its priority. BuildCameraRig sets both starting states and hands the
 * references to CameraController, which later switches the objects. Turning the overview object on
 * triggers OverviewFit, so the framing follows the dungeon that exists at that moment.
 */
#include "player/CameraRigBuilder.h"

#include "dungeon/ManagerDung.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/engine/Scene.h"
#include "player/CameraController.h"
#include "progression/SkillPanel.h"

#include <algorithm>
#include <cmath>

namespace vm {

namespace {
// The follow camera's place behind and above the hero, looking along +Z (the joystick's up).
constexpr Vec3 kFollowOffset{0.0f, 11.0f, -7.0f};
// The order of these three matters, not their values: the close-up has to outrank both others,
// whichever of them is on when it is used.
constexpr int kFollowPriority = 10;
constexpr int kOverviewPriority = 20;  // above the follow camera while it is switched on
constexpr int kCloseUpPriority = 30;
}  // namespace

void OverviewFit::Fit() {
    ManagerDung* manager = ManagerDung::Instance();
    Vec3 centre{0.0f};
    float size = 0.0f;
    // With no dungeon to measure, the camera and its target stay where they were.
    if (!manager || !manager->DungeonExtent(centre, size)) return;
    // The narrower of the two view angles decides the distance (portrait screens: horizontal).
    const Camera* main = Camera::Main();
    // Without a main camera the fit assumes 60 degrees and a square view.
    const float vFov = glm::radians(main ? main->fieldOfView : 60.0f);
    const float aspect = main ? main->aspect() : 1.0f;
    // The horizontal angle comes from tan(h/2) = tan(v/2) * aspect. For 60 degrees and an aspect
    // of 0.5, tan(h/2) is 0.577 * 0.5 = 0.289, so h is about 32 degrees and becomes the narrower
    // angle.
    const float hFov = 2.0f * std::atan(std::tan(vFov * 0.5f) * aspect);
    const float halfAngle = 0.5f * std::min(vFov, hFov);
    // Half the extent plus the margin must fit inside half the angle. A size of 40 gives 20 * 1.1
    // = 22, and 22 / 0.289 is a distance of about 76.
    const float distance = size * 0.5f * kMargin / std::tan(halfAngle);
    const float pitch = glm::radians(kPitch);
    // Splits the distance into height and setback: at 70 degrees, 76 becomes about 71 up and 26
    // back. Back is -Z, the side the follow camera is on, so the level keeps its orientation on
    // screen.
    gameObject().SetPosition(centre +
                             Vec3(0.0f, distance * std::sin(pitch), -distance * std::cos(pitch)));
    if (GameObject* t = target.Get()) t->SetPosition(centre);
}

CameraController& BuildCameraRig(Scene& scene, GameObject& hero, SkillPanel* skillPanel) {
    GameObject* mainCamera = scene.CreateObject("Main Camera");
    mainCamera->AddComponent<Camera>();
    auto& brain = mainCamera->AddComponent<CameraBrain>();

    GameObject* rig = scene.CreateObject("CameraRig");
    GameObject* moveCam = scene.CreateObject("MoveCam", rig);
    auto& follow = moveCam->AddComponent<VirtualCamera>();
    follow.priority = kFollowPriority;
    follow.followOffset = kFollowOffset;
    follow.noise.frequencyGain = 0.0f;
    follow.SetFollow(&hero);
    follow.SetLookAt(&hero);

    GameObject* target = scene.CreateObject("OverviewTarget", rig);
    GameObject* navigationCam = scene.CreateObject("NavigationCam", rig);
    // Switched off before OverviewFit is added, so that the fit waits for the overview to be
    // opened and does not run before its target is set below.
    navigationCam->SetActive(false);
    auto& overview = navigationCam->AddComponent<VirtualCamera>();
    overview.priority = kOverviewPriority;
    overview.SetLookAt(target);
    auto& fit = navigationCam->AddComponent<OverviewFit>();
    fit.target = target;
    fit.camera = &overview;

    GameObject* fontainCam = scene.CreateObject("FontainCam", rig);
    fontainCam->SetActive(false);
    auto& closeUp = fontainCam->AddComponent<VirtualCamera>();
    closeUp.priority = kCloseUpPriority;

    GameObject* controllerObject = scene.CreateObject("CameraController");
    auto& controller = controllerObject->AddComponent<CameraController>();
    controller.brain = &brain;
    controller.followCamera = &follow;
    controller.moveCam = moveCam;
    controller.navigationCam = navigationCam;
    controller.fontainCam = &closeUp;
    // A null panel must not overwrite a reference the controller may have found for itself.
    if (skillPanel) controller.skillPanel = skillPanel;
    return controller;
}

}  // namespace vm
