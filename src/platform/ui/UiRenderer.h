#pragma once
// UiRenderer: draws the canvases with OpenGL 3.3 core into the current context. Everything
// goes through one streamed vertex buffer, split into runs by texture in drawing order: the
// atlas (its art page, with the glyph page bound beside it for text), or a RawImage's texture.
// Without RawImages that is one draw call per pass; each RawImage between atlas graphics adds
// a run for itself and one for the atlas after it.
//
//   Draw(w, h)                 every screen-space canvas, over whatever is in the viewport
//                              (call after the 3D pass); leaves depth testing off
//   DrawWorld(view, proj, vp)  world-space canvases, depth-tested against the 3D scene but not
//                              writing depth, farthest canvas first
//
// GL objects are made on first draw and freed by the destructor, which must run while the
// same context is current. Building the vertices needs no GL (BuildScreenVertices), so layout
// can be checked headless.

#include "platform/ui/UiGeometry.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vm {

class Scene;
class SpriteAtlas;

struct UiGpuVertex {
    Vec3 position;  // pixels (screen pass) or world units (world pass)
    Vec2 uv;
    Color color;  // straight alpha
    float sdf;
    Vec4 clip;  // pixels from the bottom-left: xMin, yMin, xMax, yMax
};

// A stretch of a vertex list drawn with one texture: 0 the atlas, else the renderer's name of a
// texture (Graphic::TextureHandle).
struct UiDrawRun {
    uint32_t texture = 0;
    std::size_t first = 0;
    std::size_t count = 0;
};

struct UiDrawList {
    std::vector<UiGpuVertex> vertices;
    std::vector<UiDrawRun> runs;  // in drawing order, covering every vertex once

    // Appends `count` vertices already pushed, drawn with `texture`, to the runs.
    void AddToRun(uint32_t texture, std::size_t count);
};

// The screen pass's vertices and runs for a viewport of `viewport` pixels.
UiDrawList BuildScreenDrawList(const Scene& scene, const SpriteAtlas& atlas, Vec2 viewport);
// The screen pass's vertices alone.
std::vector<UiGpuVertex> BuildScreenVertices(const Scene& scene, const SpriteAtlas& atlas,
                                             Vec2 viewport);

class UiRenderer {
  public:
    explicit UiRenderer(Scene& scene);
    UiRenderer(Scene& scene, const SpriteAtlas& atlas);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void Draw(int viewportWidth, int viewportHeight);
    void DrawWorld(const Mat4& view, const Mat4& projection, Vec2 viewport);
    // Draw calls and vertices of the last pass.
    int lastDrawCalls() const { return drawCalls_; }
    std::size_t lastVertexCount() const { return vertexCount_; }

  private:
    void EnsureGl();
    void Submit(const UiDrawList& list, const Mat4& mvp, bool depthTest);
    void BindRunTexture(uint32_t texture) const;

    Scene& scene_;
    const SpriteAtlas& atlas_;
    uint32_t program_ = 0, vao_ = 0, vbo_ = 0, texture_ = 0, glyphTexture_ = 0;
    int mvpLocation_ = -1;
    bool glFailed_ = false;
    int drawCalls_ = 0;
    std::size_t vertexCount_ = 0;
};

}  // namespace vm
