// The scripted finger of RunAutopilot.h: it presses, drags and lifts the pointer that the
// floating joystick reads.
#include "platform/input/FloatingJoystick.h"
#include "platform/input/InputSystem.h"
#include "player/PlayerMoveController.h"
#include "root/RunAutopilot.h"

namespace vm {

void ScriptedStick::Steer(Vec2 direction) {
    InputSystem* input = InputSystem::Current();
    if (!input) return;
    if (!held_) {
        // The press goes in alone, so the stick takes the anchor as its origin before any drag
        // arrives.
        input->FeedPointerDown(kMousePointer, anchor);
        held_ = true;
        return;
    }
    float range = 100.0f;
    // Uses the stick's own range, so a direction of length 1 is a full push.
    if (PlayerMoveController* mover = PlayerMoveController::Instance())
        if (FloatingJoystick* stick = mover->joystick.Get()) range = stick->handleRange;
    const float len = glm::length(direction);
    if (len > 1.0f) direction /= len;
    // Screen y grows downward, hence the minus: from {300, 700} with range 100, {0, 1} drags to
    // {300, 600}.
    input->FeedPointerMove(kMousePointer, anchor + Vec2(direction.x, -direction.y) * range);
}

void ScriptedStick::Release() {
    if (!held_) return;
    if (InputSystem* input = InputSystem::Current()) input->FeedPointerUp(kMousePointer, anchor);
    // Cleared even without an input system, so the next Steer presses again.
    held_ = false;
}

}  // namespace vm
