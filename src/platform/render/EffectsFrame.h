#pragma once
// Plain data the effects system hands the renderer each frame: particles as camera-facing
// quads and line renderers as camera-facing ribbons. The renderer owns nothing of the effects;
// it draws what it is given, blended, after the opaque scene.

#include "platform/engine/Math.h"
#include "platform/render/RenderCamera.h"

#include <vector>

namespace vm {

// Parallel arrays, one entry per particle: centre (world), size (world metres, width and
// height of the quad) and colour (alpha blends). Lengths must match; extra entries in the
// longer arrays are ignored.
struct ParticleList {
    std::vector<Vec3> positions;
    std::vector<Vec2> sizes;
    std::vector<Vec4> colours;

    std::size_t Count() const;
    void Add(const Vec3& position, const Vec2& size, const Vec4& colour);
    void Clear();
};

// Line segments: points hold pairs (start, end); colours and widths hold one entry per pair.
struct LineList {
    std::vector<Vec3> points;
    std::vector<Vec4> colours;
    std::vector<float> widths;  // metres

    std::size_t Count() const;
    void Add(const Vec3& from, const Vec3& to, const Vec4& colour, float width);
    void Clear();
};

struct EffectsFrame {
    ParticleList particles;
    LineList lines;

    void Clear() {
        particles.Clear();
        lines.Clear();
    }
};

// Implemented by whatever owns live effects; called once per rendered view (the screen and each
// texture view), after the scene's late-frame hooks, with the view's camera (for sorting or
// camera-relative placement; effects of objects outside its cullingMask are left out).
// Append to `frame`, never clear it (several feeds share one frame).
class IEffectsFeed {
  public:
    virtual ~IEffectsFeed() = default;
    virtual void Collect(EffectsFrame& frame, const RenderCamera& camera) = 0;
};

}  // namespace vm
