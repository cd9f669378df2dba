#pragma once
// Renderer: draws a gathered RenderFrame. NullRenderer (headless runs, tests, benchmarks)
// draws nothing but reports the draw calls a GPU renderer would issue; GlRenderer draws with
// OpenGL 3.3 core into the current context.

#include "platform/render/OverlayPass.h"
#include "platform/render/RenderFrame.h"

#include <span>
#include <string_view>

namespace vm {

class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual std::string_view Name() const = 0;
    // Draws the frame, then each overlay pass in order.
    virtual void Render(const RenderFrame& frame, std::span<IOverlayPass* const> overlays) = 0;
    // Figures of the last Render call.
    const DrawStats& stats() const { return stats_; }

  protected:
    DrawStats stats_;
};

class NullRenderer final : public Renderer {
  public:
    std::string_view Name() const override { return "null"; }
    void Render(const RenderFrame& frame, std::span<IOverlayPass* const>) override {
        stats_ = CountDraws(frame);
    }
};

}  // namespace vm
