#pragma once
// Draws the UI toolkit's canvases over the 3D frame: world-space canvases first, then the
// screen-space ones.

#include "platform/render/OverlayPass.h"
#include "platform/ui/UiRenderer.h"

namespace vm {

class UiOverlay final : public IOverlayPass {
  public:
    explicit UiOverlay(Scene& scene) : renderer_(scene) {}
    void Draw(const Mat4& view, const Mat4& projection, const Viewport& viewport) override {
        renderer_.DrawWorld(view, projection, Vec2(float(viewport.width), float(viewport.height)));
        renderer_.Draw(viewport.width, viewport.height);
    }

  private:
    UiRenderer renderer_;
};

}  // namespace vm
