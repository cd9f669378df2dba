#pragma once
// Adapters from the world platform to the renderer: the main camera (with its blends and
// shakes) as the render camera, and live particle effects and line renderers as effects, of the
// layers the camera draws.

#include "platform/render/EffectsFrame.h"
#include "platform/render/RenderCamera.h"

namespace vm {

class Scene;

// The main camera's blended view and culling mask (the app keeps its viewport at the drawable
// size); the fixed 3/4 view of every layer when the scene has no main camera. The render system
// leaves kPreviewLayer out of the screen's view either way.
class MainCameraSource final : public ICameraSource {
  public:
    RenderCamera Camera(float aspect) const override;
    FixedCamera fallback;
};

class WorldEffectsFeed final : public IEffectsFeed {
  public:
    explicit WorldEffectsFeed(Scene& scene) : scene_(scene) {}
    void Collect(EffectsFrame& frame, const RenderCamera& camera) override;

  private:
    Scene& scene_;
};

}  // namespace vm
