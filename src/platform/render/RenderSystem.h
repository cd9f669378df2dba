#pragma once
// RenderSystem: the engine system that draws the scene in the frame loop's render step.
// Each frame it poses every ModelPose, gathers the scene, asks the effects feeds for
// particles and lines, takes the camera from its ICameraSource and hands it all to the
// Renderer, followed by the overlay passes.
//
// Texture views come first: every active, enabled Camera of the scene with a target texture
// is drawn into its texture (its own view and layers, the texture's aspect, cleared to
// transparent), so that the screen's overlays can show them in the same frame. The screen's
// view never draws kPreviewLayer.
//
// The renderer, camera source, feeds and passes are borrowed: they must outlive the system
// or be removed first. With no camera source, a FixedCamera at the origin is used.

#include "platform/engine/Engine.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/Renderer.h"

#include <vector>

namespace vm {

class RenderSystem : public EngineSystem {
  public:
    explicit RenderSystem(Renderer& renderer) : renderer_(&renderer) {}

    void SetRenderer(Renderer& renderer) { renderer_ = &renderer; }
    Renderer& renderer() const { return *renderer_; }
    void SetCameraSource(const ICameraSource* source) { camera_ = source; }
    // Drawable size in pixels (the window's drawable, not its size in points).
    void SetViewport(const Viewport& viewport) { viewport_ = viewport; }
    const Viewport& viewport() const { return viewport_; }
    DirectionalLight& light() { return light_; }

    void AddEffectsFeed(IEffectsFeed& feed);
    void RemoveEffectsFeed(IEffectsFeed& feed);
    void AddOverlayPass(IOverlayPass& pass);
    void RemoveOverlayPass(IOverlayPass& pass);

    void OnRender() override;
    // The frame last drawn (for tests and benchmarks).
    const RenderFrame& lastFrame() const { return frame_; }

    // Builds this frame's RenderFrame without drawing it (what OnRender does before drawing).
    void Prepare(Scene& scene);

    // Texture views of the last frame: how many were drawn and their draw calls together.
    int textureViews() const { return textureViews_; }
    const DrawStats& textureStats() const { return textureStats_; }

  private:
    void RenderTextureViews(Scene& scene);

    Renderer* renderer_;
    const ICameraSource* camera_ = nullptr;
    Viewport viewport_{0, 0, 1280, 720};
    DirectionalLight light_;
    std::vector<IEffectsFeed*> feeds_;
    std::vector<IOverlayPass*> overlays_;
    SceneCollector collector_;
    RenderFrame frame_;
    RenderFrame textureFrame_;
    int textureViews_ = 0;
    DrawStats textureStats_;
};

}  // namespace vm
