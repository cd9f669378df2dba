#pragma once
// A pass drawn after the 3D scene and its effects, with the frame's camera: world-space
// canvases (hit-point bars over heads, the fountain's heal button, the key hint) and then
// screen-space UI. The pass issues its own GL calls; it finds depth testing off, blending on
// (premultiplied off: src alpha, one minus src alpha) and must leave the state that way.

#include "platform/engine/Math.h"
#include "platform/render/RenderCamera.h"

namespace vm {

class IOverlayPass {
  public:
    virtual ~IOverlayPass() = default;
    virtual void Draw(const Mat4& view, const Mat4& projection, const Viewport& viewport) = 0;
};

}  // namespace vm
