#pragma once
// ModelPose: the animation state a model shows, set by the game's animation controller (state
// name and normalised time), and the procedural pose it produces on the model's rig.
//
// Rig convention (the game builds every character model this way):
//   <root>            gameplay transform, never posed
//     Rig             whole body; bobs, leans and falls (pivot at the feet)
//       WeaponArm     swings for an attack (pivot at the shoulder, rotates about local X)
//
// States: "Idle" and "Move" loop (the fractional part of the time is used); "Attack" plays
// once: wind-up until 0.3, the strike lands at kAttackHitTime, recovery until 1; "Death"
// falls over by 0.5 and then lies still; "Upgrade" plays once, a cheer with the weapon raised
// and a hop, back at rest by 1. Unknown states show the rest pose.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace vm {

class GameObject;

struct PoseOffsets {
    float bob = 0.0f;     // metres the Rig rises
    float lean = 0.0f;    // degrees the Rig pitches forward (about X)
    float fall = 0.0f;    // degrees the Rig rolls over sideways (about Z), 0..90
    float swing = 0.0f;   // degrees the WeaponArm rotates about X (negative: raised forward)
    float squash = 1.0f;  // vertical scale of the Rig (landing squash of a bob)
};

class ModelPose : public Component {
  public:
    static constexpr float kAttackHitTime = 0.45f;

    std::string state = "Idle";
    float normalizedTime = 0.0f;

    void Set(std::string_view newState, float time) {
        state = newState;
        normalizedTime = time;
    }

    // The offsets of `state` at `time` (pure: tests and the renderer share it).
    static PoseOffsets Evaluate(std::string_view state, float time);

    // Poses the rig from the current state. Rest transforms are read the first time, so
    // parts may be placed freely before. Objects without a Rig are left alone.
    void Apply();

    // Every pose that has woken and not been destroyed, in creation order (active or not), so
    // the renderer poses models without searching the scene each frame.
    static const std::vector<ModelPose*>& All();

    void Awake() override;
    void OnDestroy() override;

  private:
    struct Rest {
        Vec3 position{0.0f};
        Quat rotation = IdentityQuat();
        Vec3 scale{1.0f};
    };
    Ref<GameObject> rig_;
    Ref<GameObject> arm_;
    Rest rigRest_, armRest_;
    bool bound_ = false;
};

}  // namespace vm
