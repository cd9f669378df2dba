#pragma once
// PlayerMoveController: turns the floating joystick into the hero's motion on every physics
// step. The hero travels at full `speed` in the stick's direction once either axis is beyond
// 0.1, turns toward the direction of travel by at most `speedR` radians per step and stays on
// the floor (y = 0). Lifting the finger stops it in the same step.
// One instance, the first one created is Instance(). Creating it switches multi-touch off.

#include "core/SingleInstance.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace vm {

class CameraController;
class CharacterController;
class FloatingJoystick;

class PlayerMoveController : public Component, public KeepFirstInstance<PlayerMoveController> {
  public:
    static constexpr double kThreshold = 0.1;  // stick deflection that moves, per axis

    Ref<FloatingJoystick> joystick;  // found in the scene at Start unless set
    float speed = 0.0f;              // units per second
    float speedR = 0.3f;             // radians of turn per physics step
    Vec3 moveVector{0.0f};
    Ref<CharacterController> character;  // the hero's mover, on the same object
    bool isMove = false;                 // the joystick moves the hero in this step
    bool isActive = false;               // the joystick controls the hero
    Ref<CameraController> cameraController;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // speed = value; "Speed" = value x 1.5 / 7.
    void UpdateSpeed(float value);
    // Joystick on: idle, zero input, joystick window open.
    void OnMovingPlayer();
    // Joystick off: window closed, idle, zero input. isMove is left as it is.
    void OffMovingPlayer();

    void Move();
    // Turns the hero toward moveVector by at most speedR (see the .cpp for the 1 degree rule).
    void RotationPlayer();
    // Keeps the hero at height 0.
    void CheckGravitation();

  private:
    void ResetJoystick();
    void SetIdle();
};

}  // namespace vm
