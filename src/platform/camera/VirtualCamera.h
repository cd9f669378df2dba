#pragma once
// VirtualCamera: one candidate view (follow camera, overview, tutorial views, close-ups).
// The CameraBrain of the main camera shows the live one with the highest priority; among
// equal priorities the one activated most recently. Activating and deactivating its object
// (or enabling the component) is how the game switches views; deactivating the shown one
// blends back to the next candidate.
//
// Pose: with a follow target, the target's position + `followOffset` (world axes), else the
// object's own position (a fixed view). With a look-at target, turned to face it, else the
// object's own rotation. A destroyed target counts as none.
//
// Noise: a shake on top of the pose. Its offset is amplitude x amplitudeGain in size and
// moves at frequency x frequencyGain cycles per second; a frequency gain of 0 is no shake.

#include "platform/camera/CameraPose.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <vector>

namespace vm {

struct CameraNoise {
    float amplitudeGain = 1.0f;
    float frequencyGain = 0.0f;
    float amplitude = 0.4f;    // scene units (and degrees of roll) at gain 1
    float frequency = 150.0f;  // cycles per second at gain 1
};

class VirtualCamera : public Component {
  public:
    int priority = 10;
    Ref<GameObject> follow;
    Ref<GameObject> lookAt;
    Vec3 followOffset{0.0f, 10.0f, -6.0f};
    float fieldOfView = 60.0f;
    CameraNoise noise;

    void SetFollow(GameObject* target) { follow = target; }
    void SetLookAt(GameObject* target) { lookAt = target; }

    // The pose this frame, noise included (as of the last UpdateState).
    const CameraPose& State() const { return state_; }
    // Recomputes the pose; the brain calls it every frame for the live cameras.
    void UpdateState(float dt);

    // Increases on every activation, across all virtual cameras.
    uint64_t activationIndex() const { return activationIndex_; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Every virtual camera that exists, in creation order.
    static const std::vector<VirtualCamera*>& All();

  private:
    CameraPose state_;
    uint64_t activationIndex_ = 0;
    double noisePhase_ = 0.0;
};

}  // namespace vm
