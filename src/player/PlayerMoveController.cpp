/*
 * Turns stick input into hero motion once per physics step and keeps the animation matched to it.
 * OnMovingPlayer and OffMovingPlayer switch control through isActive; while it is false,
 * FixedUpdate does nothing. Otherwise Move reads the stick, keeps the direction in moveVector,
 * then turns and shifts the object. isMove carries the previous step's result, so Move requests
 * the moving or idle animation only when motion starts or stops.
 */
#include "player/PlayerMoveController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/input/FloatingJoystick.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/CharacterController.h"
#include "player/AnimationPlayerController.h"
#include "player/CameraController.h"
#include "player/HeroModelManager.h"
#include "player/Player.h"
#include "ui/WindowManager.h"

#include <algorithm>
#include <cmath>

namespace vm {

namespace {

// Looked up on each call, so a change of currentModel needs no update here; callers must handle
// null.
AnimationPlayerController* HeroAnimation() {
    Player* hero = Player::Instance();
    HeroModelManager* models = hero ? hero->heroModelManager.Get() : nullptr;
    return models ? models->currentModel.Get() : nullptr;
}

void JoystickWindow(bool open) {
    if (WindowManager* windows = WindowManager::Instance()) {
        if (open)
            (void)windows->OpenWindow(WindowType::JoyStickWindow);
        else
            (void)windows->CloseWindow(WindowType::JoyStickWindow);
    }
}

// `from` turned toward `to` by at most `maxRadians`, keeping the length of `from`.
Vec3 RotateTowards(const Vec3& from, const Vec3& to, float maxRadians) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength <= 0.0f || toLength <= 0.0f) return from;
    const Vec3 f = from / fromLength;
    const Vec3 t = to / toLength;
    // Rounding can push the dot product of unit vectors just past 1, where acos gives NaN.
    const float angle = std::acos(std::clamp(glm::dot(f, t), -1.0f, 1.0f));
    if (angle <= maxRadians) return t * fromLength;
    Vec3 axis = glm::cross(f, t);
    // Opposite vectors have a near-zero cross product, which gives no usable axis. At 0.3 radians
    // per step a half turn takes 11 steps: ten cover 3.0, the last the remaining 0.14.
    if (glm::length(axis) < 1e-6f) axis = kUp;  // opposite: turn about the up axis
    return glm::angleAxis(maxRadians, glm::normalize(axis)) * f * fromLength;
}

}  // namespace

void PlayerMoveController::Awake() {
    Input::SetMultiTouchEnabled(false);
    RegisterInstance(this);
}

void PlayerMoveController::Start() {
    if (!character) character = GetComponent<CharacterController>();
    if (!joystick) joystick = scene().FindObjectOfType<FloatingJoystick>(true);
    cameraController = CameraController::Instance();
}

void PlayerMoveController::FixedUpdate() {
    if (!isActive) return;
    Move();
    CheckGravitation();
}

void PlayerMoveController::UpdateSpeed(float value) {
    speed = value;
    if (AnimationPlayerController* anim = HeroAnimation()) anim->ChangeSpeed(value);
}

void PlayerMoveController::ResetJoystick() {
    if (FloatingJoystick* stick = joystick.Get()) stick->Reset();
}

void PlayerMoveController::SetIdle() {
    if (AnimationPlayerController* anim = HeroAnimation()) anim->Idle();
}

void PlayerMoveController::OnMovingPlayer() {
    SetIdle();
    moveVector = Vec3(0.0f);
    ResetJoystick();
    isActive = true;
    JoystickWindow(true);
}

void PlayerMoveController::OffMovingPlayer() {
    isActive = false;
    JoystickWindow(false);
    SetIdle();
    moveVector = Vec3(0.0f);
    ResetJoystick();
}

void PlayerMoveController::Move() {
    FloatingJoystick* stick = joystick.Get();
    if (Input::GetPointer() && stick) {
        const float h = stick->Horizontal();
        const float v = stick->Vertical();
        moveVector = Vec3(h * speed, 0.0f, v * speed);
        // The dead zone is per axis: (0.09, 0.09) stays still although its length is 0.127. Beyond
        // it only direction counts: (0.3, 0.4) normalizes to (0.6, 0.8), so the hero travels at
        // full speed.
        if (std::abs(double(h)) > kThreshold || std::abs(double(v)) > kThreshold) {
            RotationPlayer();
            if (CharacterController* mover = character.Get())
                mover->Move(glm::normalize(moveVector) * speed * Time::FixedDeltaTime());
            else
                gameObject().Translate(glm::normalize(moveVector) * speed * Time::FixedDeltaTime());
            if (!isMove) {
                if (AnimationPlayerController* anim = HeroAnimation()) {
                    anim->Move();
                    anim->OffAttack();
                }
                // Starting to walk breaks off the fight, so the target goes together with the
                // attack animation.
                if (Player* hero = Player::Instance()) {
                    hero->isAttack = false;
                    hero->currentEnemy = nullptr;
                }
                isMove = true;
            }
            return;
        }
    }
    if (isMove) SetIdle();
    isMove = false;
}

void PlayerMoveController::RotationPlayer() {
    if (glm::length(moveVector) <= 0.0f) return;
    const Vec3 dir = glm::normalize(moveVector);
    const float a = glm::degrees(std::acos(std::clamp(glm::dot(kForward, dir), -1.0f, 1.0f)));
    // The angle is measured from world forward, not from the hero's facing. Directions under 1
    // degree from it, except exactly forward, leave the rotation alone: stick (0.01, 0.9) is about
    // 0.6 degrees off.
    if (!(a > 1.0f || a == 0.0f)) return;
    GameObject& self = gameObject();
    const Vec3 facing = RotateTowards(self.forward(), moveVector, speedR);
    self.SetRotation(LookRotation(facing, kUp));
}

// Runs after Move, so height gained in a step is removed in that step.
void PlayerMoveController::CheckGravitation() {
    GameObject& self = gameObject();
    const Vec3 p = self.position();
    if (p.y != 0.0f) self.SetPosition({p.x, 0.0f, p.z});
}

}  // namespace vm
