#pragma once
// Scene components the renderer draws.
//
// MeshRenderer: one mesh of the shared MeshLibrary drawn with the owner's world transform, in
// a flat colour (alpha < 1 is drawn blended, after the opaque pass) plus an optional emissive
// colour that ignores lighting (gems, embers, magic). Drawn while active and enabled.
//
// BlobShadow: a dark translucent disc on the floor (y = 0) under the owner, the low-poly
// stand-in for a cast shadow. Its radius is in metres; opacity 0..1.
//
// Both keep themselves in a per-type list so the renderer never scans the whole scene.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/render/MeshLibrary.h"

#include <vector>

namespace vm {

class MeshRenderer : public Component {
  public:
    MeshRenderer() = default;
    MeshRenderer(MeshId mesh, const Vec4& colour, const Vec3& emissive = Vec3(0.0f))
        : mesh(mesh), colour(colour), emissive(emissive) {}

    MeshId mesh = kNoMesh;
    Vec4 colour{1.0f};
    Vec3 emissive{0.0f};

    void Awake() override;
    void OnDestroy() override;

    // Every MeshRenderer of every scene that has woken and not been destroyed.
    static const std::vector<MeshRenderer*>& All();

  private:
    std::size_t registryIndex_ = 0;
    bool registered_ = false;
};

class BlobShadow : public Component {
  public:
    BlobShadow() = default;
    explicit BlobShadow(float radius, float opacity = 0.45f) : radius(radius), opacity(opacity) {}

    float radius = 0.5f;
    float opacity = 0.45f;

    void Awake() override;
    void OnDestroy() override;

    static const std::vector<BlobShadow*>& All();

  private:
    std::size_t registryIndex_ = 0;
    bool registered_ = false;
};

}  // namespace vm
