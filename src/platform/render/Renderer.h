#pragma once
// Renderer: draws a gathered RenderFrame. NullRenderer (headless runs, tests, benchmarks)
// draws nothing but reports the draw calls a GPU renderer would issue; GlRenderer draws with
// OpenGL 3.3 core into the current context.

#include "platform/engine/RenderTexture.h"
#include "platform/render/OverlayPass.h"
#include "platform/render/RenderFrame.h"

#include <memory>
#include <span>
#include <string_view>

namespace vm {

class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual std::string_view Name() const = 0;
    // Draws the frame onto the screen, then each overlay pass in order.
    virtual void Render(const RenderFrame& frame, std::span<IOverlayPass* const> overlays) = 0;
    // Draws the frame into `target` (no overlays; the frame's viewport is ignored, the whole
    // texture is drawn, cleared to the frame's clear colour with its alpha) and returns the
    // draw calls it took. The screen's framebuffer and viewport are what they were after it.
    // Sets target->nativeHandle. A target smaller than 1x1 draws nothing.
    virtual DrawStats RenderToTexture(const RenderFrame& frame,
                                      const std::shared_ptr<RenderTexture>& target) = 0;
    // Figures of the last Render call: the screen's 3D view only (overlays and texture views
    // are not counted).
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
    DrawStats RenderToTexture(const RenderFrame& frame,
                              const std::shared_ptr<RenderTexture>& target) override {
        if (!target || target->width < 1 || target->height < 1) return {};
        ++textureRenders_;
        return CountDraws(frame);
    }
    // How many times a frame was drawn into a texture, ever.
    int textureRenders() const { return textureRenders_; }

  private:
    int textureRenders_ = 0;
};

}  // namespace vm
