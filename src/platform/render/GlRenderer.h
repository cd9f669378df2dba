#pragma once
// GlRenderer: the OpenGL 3.3 core renderer of the game's low-poly look.
//
// Passes, in order: opaque instanced batches (one draw per mesh; per-instance model matrix,
// colour and emissive), blob shadows (one instanced draw of a disc, blended, no depth
// writes), transparent batches, effects (particles and line ribbons as camera-facing quads
// built on the CPU, one draw), then the overlay passes. Lighting is flat: one directional
// light with a hemisphere ambient, and a little distance fog into the clear colour.
//
// Texture views (RenderToTexture) draw the same passes into a framebuffer object per
// RenderTexture: an RGBA8 colour texture (its nativeHandle; linear filtering, clamped) and a
// 24-bit depth renderbuffer, made the first time the texture is drawn into, resized in place
// when its size changes, and freed once the RenderTexture is gone (checked every draw) or with
// the renderer. A size the driver refuses is logged once and draws nothing until it changes.
// Blending keeps the colour premultiplied by alpha, so a texture view shows correctly over what the
// UI draws behind it.
//
// Needs a current GL 3.3 core context for its whole life (construct after the window, destroy
// before it). Meshes are uploaded from the shared MeshLibrary the first time they are drawn.

#include "platform/render/Renderer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vm {

class GlRenderer final : public Renderer {
  public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // False (with the reason logged) if the shaders did not build; the renderer then draws
    // nothing.
    bool ok() const { return ok_; }
    std::string_view Name() const override { return "gl"; }
    void Render(const RenderFrame& frame, std::span<IOverlayPass* const> overlays) override;
    DrawStats RenderToTexture(const RenderFrame& frame,
                              const std::shared_ptr<RenderTexture>& target) override;
    // RenderTextures it keeps a framebuffer (or a refused size) for (for tests).
    std::size_t textureTargetCount() const { return targets_.size(); }

  private:
    // What a draw pass draws a mesh with: the mesh's vertices and the pass's own instance
    // buffer, bound once in a VAO. Re-pointing attributes per draw instead made llvmpipe's
    // memory grow every frame.
    enum Pass { kOpaque, kTransparent, kShadow, kPassCount };
    struct GpuMesh {
        uint32_t vbo = 0;
        int vertexCount = 0;
        uint32_t vao[kPassCount] = {};
        uint32_t instances[kPassCount] = {};
        std::size_t capacity[kPassCount] = {};
    };
    struct EffectVertex {
        Vec3 position;
        Vec4 colour;
    };

    // The framebuffer of one RenderTexture, known by a weak reference so that it can be freed
    // once the texture is gone.
    struct TextureTarget {
        std::weak_ptr<RenderTexture> texture;
        uint32_t framebuffer = 0, colour = 0, depth = 0;
        int width = 0, height = 0;
    };

    GpuMesh& Mesh(MeshId id);
    // Draws the frame's passes into the bound framebuffer (already cleared) and counts them.
    DrawStats DrawScene(const RenderFrame& frame);
    void DrawBatch(const MeshBatch& batch, const InstanceData* instances, Pass pass,
                   DrawStats& stats);
    void DrawEffects(const RenderFrame& frame, DrawStats& stats);
    // The framebuffer for `texture` at its current size; null if the driver refused it.
    TextureTarget* Target(const std::shared_ptr<RenderTexture>& texture);
    static void Free(TextureTarget& target);
    void PurgeTextureTargets();

    bool ok_ = false;
    uint32_t litProgram_ = 0;
    uint32_t effectProgram_ = 0;
    int litViewProj_ = -1, litLightDir_ = -1, litLightColour_ = -1, litSky_ = -1, litGround_ = -1,
        litFogColour_ = -1, litEye_ = -1, litUnlit_ = -1;
    int effectViewProj_ = -1;
    uint32_t effectVao_ = 0, effectVbo_ = 0;
    std::size_t effectCapacity_ = 0;
    std::vector<GpuMesh> meshes_;
    std::vector<EffectVertex> effectVertices_;
    std::vector<TextureTarget> targets_;
    int maxTargetSize_ = 0;  // pixels, either side of a texture view
};

}  // namespace vm
