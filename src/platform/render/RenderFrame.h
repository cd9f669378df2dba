#pragma once
// RenderFrame: everything one frame draws, gathered on the CPU and handed to a Renderer.
// Instances are grouped by mesh so that each group is one instanced draw call; colour and
// emissive travel per instance, so materials never split a batch.

#include "platform/engine/Math.h"
#include "platform/render/EffectsFrame.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/RenderCamera.h"
#include "platform/render/ViewFrustum.h"

#include <cstdint>
#include <vector>

namespace vm {

class Scene;

struct InstanceData {
    Mat4 model{1.0f};
    Vec4 colour{1.0f};
    Vec4 emissive{0.0f};  // rgb added after lighting; w unused
};

// A run of `count` instances starting at `first` in RenderFrame::instances, all of `mesh`.
struct MeshBatch {
    MeshId mesh = kNoMesh;
    uint32_t first = 0;
    uint32_t count = 0;
};

struct DirectionalLight {
    Vec3 direction = glm::normalize(Vec3(-0.45f, -1.0f, 0.35f));  // towards which light travels
    Vec3 colour{1.0f, 0.94f, 0.84f};
    Vec3 ambientSky{0.42f, 0.44f, 0.55f};     // ambient from above
    Vec3 ambientGround{0.24f, 0.20f, 0.19f};  // ambient from below
};

struct RenderFrame {
    RenderCamera camera;
    Viewport viewport;
    DirectionalLight light;
    Vec4 clearColour{0.1f, 0.09f, 0.12f, 1.0f};

    std::vector<InstanceData> instances;
    std::vector<MeshBatch> opaque;  // alpha == 1
    // alpha < 1, drawn blended after the shadows, farthest from the eye first; consecutive
    // instances of one mesh share a batch.
    std::vector<MeshBatch> transparent;
    std::vector<InstanceData> shadows;  // discs on the floor, one draw
    EffectsFrame effects;
    uint32_t culled = 0;  // meshes and shadows left out because the camera cannot see them

    void Clear();
};

// Draw-call figures of the last rendered frame.
struct DrawStats {
    int drawCalls = 0;
    int instances = 0;
    int triangles = 0;
};

// Gathers the scene's active MeshRenderers and BlobShadows on the layers of the frame's camera
// (`frame.camera.cullingMask`) into a frame (camera, viewport and effects are left as they
// are). With `frame.camera.cullToView` it also leaves out what lies wholly outside the view
// (counted in `frame.culled`). Objects of other scenes are ignored. Keeps its per-mesh buckets
// between frames, so
// collection allocates nothing once warm.
class SceneCollector {
  public:
    void Collect(const Scene& scene, RenderFrame& frame);

  private:
    std::vector<std::vector<InstanceData>> opaque_;
    struct Translucent {
        float depth;  // squared distance from the eye
        MeshId mesh;
        InstanceData data;
    };
    std::vector<Translucent> transparent_;
    std::vector<BoundingSphere> bounds_;  // per mesh id; meshes never change once added
};

// The draw calls a renderer issues for `frame`: one per batch, one for all shadows, one for
// all particles and lines together.
DrawStats CountDraws(const RenderFrame& frame);

}  // namespace vm
