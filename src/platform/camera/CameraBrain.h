#pragma once
// CameraBrain: sits on the main camera's object and moves it to the view of the winning
// VirtualCamera (see there), every frame in LateUpdate. When the winner changes, the view
// blends from wherever the camera is (mid-blend included) to the new one, easing in and out,
// over the default blend time as it stands when the blend starts. Without any live virtual
// camera the camera stays where it is. The first camera ever shown is cut to, not blended.
//
// Blends run on game time (a paused game holds them) unless ignoreTimeScale is set.

#include "platform/camera/CameraPose.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace vm {

class VirtualCamera;

class CameraBrain : public Component {
  public:
    bool ignoreTimeScale = false;

    // Seconds; 0 cuts.
    void SetDefaultBlend(float seconds) { defaultBlend_ = seconds < 0.0f ? 0.0f : seconds; }
    float defaultBlend() const { return defaultBlend_; }

    // The camera shown (or being blended to); null when none is live.
    VirtualCamera* activeCamera() const { return active_.Get(); }
    bool IsBlending() const { return blending_; }
    // The pose applied last.
    const CameraPose& output() const { return output_; }

    // Resolves the winner, advances the blend by `dt` and applies the pose.
    void Refresh(float dt);

    void LateUpdate() override;

  private:
    static VirtualCamera* Resolve(const Scene& scene);
    void Apply();

    float defaultBlend_ = 1.0f;
    Ref<VirtualCamera> active_;
    bool hasOutput_ = false;
    bool blending_ = false;
    float blendDuration_ = 0.0f;
    float blendElapsed_ = 0.0f;
    CameraPose blendFrom_;
    CameraPose output_;
};

}  // namespace vm
