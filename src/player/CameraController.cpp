/*
 * Play and overview are told apart by `isOnNavigation`, and EnableNavigation flips it together
 * with the camera objects, the hero's movement, the skill panel and the menu's buttons. Update
 * feeds a touch back into that same toggle, so the button and the touch leave the overview by one
 * path. Each collaborator is looked up when needed and skipped if absent, so the switch still
 * works in a scene without the menu or the panel.
 */
#include "player/CameraController.h"

#include "core/MenuShell.h"
#include "core/Seam.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/tween/Tween.h"
#include "player/Player.h"
#include "player/PlayerMoveController.h"
#include "progression/SkillPanel.h"

namespace vm {

namespace {
void SetActive(const Ref<GameObject>& object, bool isOn) {
    if (GameObject* o = object.Get()) o->SetActive(isOn);
}
}  // namespace

void CameraController::Awake() {
    RegisterInstance(this);
    // Looks in the scene only while the reference is empty, so one set beforehand is kept.
    if (!skillPanel) skillPanel = scene().FindObjectOfType<SkillPanel>(true);
    if (!brain) brain = scene().FindObjectOfType<CameraBrain>(true);
}

void CameraController::Update() {
    if (isOnNavigation && Input::GetPointer()) EnableNavigation();
}

void CameraController::OnMoveCam() {
    SetActive(moveCam, true);
    SetActive(navigationCam, false);
}

void CameraController::EnableNavigation() {
    // Drops the icon call still waiting from the last switch. Without this, leaving the overview
    // 0.3 s after opening it would hide the icon now and show it again 0.4 s later.
    delay.Kill();
    MenuShell* main = Seam<MenuShell>::Get();
    if (isOnNavigation) {
        if (main) main->ShowNavigationButton(true);
        isOnNavigation = false;
        OnMoveCam();
        // A dead hero stays still until it is respawned.
        const Player* hero = Player::Instance();
        if (PlayerMoveController* mover = PlayerMoveController::Instance();
            mover && !(hero && hero->isDeath))
            mover->OnMovingPlayer();
        if (SkillPanel* panel = skillPanel.Get()) panel->Show();
        if (main) main->HideIconGal();
        return;
    }
    if (main) main->ShowNavigationButton(false);
    // Set before the camera objects are switched, so that the move to the overview already uses
    // this blend time. The way back sets none and uses whatever default was set last.
    SetTimeTween(kNavigationBlend);
    isOnNavigation = true;
    SetActive(moveCam, false);
    SetActive(navigationCam, true);
    if (PlayerMoveController* mover = PlayerMoveController::Instance()) mover->OffMovingPlayer();
    // Waits as long as the blend, so the icon comes up when the camera arrives.
    delay = Tween::DelayedCall(kNavigationBlend, [] {
                if (MenuShell* m = Seam<MenuShell>::Get()) m->ShowIconGal();
            }).SetOwner(this);
    if (SkillPanel* panel = skillPanel.Get()) panel->Hide();
}

void CameraController::ShakePlayerCam() {
    VirtualCamera* cam = followCamera.Get();
    if (!cam) return;
    cam->noise.frequencyGain = kShakeGain;
    // The camera is held through a Ref because it may be destroyed before the 0.3 s are over.
    Tween::DelayedCall(kShakeTime, [cam = Ref<VirtualCamera>(cam)] {
        if (VirtualCamera* c = cam.Get()) c->noise.frequencyGain = 0.0f;
    }).SetOwner(this);
}

void CameraController::SetTimeTween(float time) {
    if (CameraBrain* b = brain.Get()) b->SetDefaultBlend(time);
}

}  // namespace vm
