/*
 * Gathers a scene's visible meshes and floor shadows into instance lists and counts the draws they
 * lead to. Collect needs a frame that has been cleared and already carries its camera: it appends
 * to the lists and takes the frustum, layer mask and eye position from that camera. Opaque
 * instances go through per-mesh buckets and translucent ones through a depth sort; both end up in
 * one instance array that the batches index.
 */
#include "platform/render/RenderFrame.h"

#include "platform/engine/GameObject.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>

namespace vm {
namespace {

// Grows the buckets but does not shrink them, and clear() keeps their capacity, so later frames
// reuse the memory.
void Reset(std::vector<std::vector<InstanceData>>& buckets, std::size_t meshCount) {
    if (buckets.size() < meshCount) buckets.resize(meshCount);
    for (auto& b : buckets) b.clear();
}

void Flatten(std::vector<std::vector<InstanceData>>& buckets, RenderFrame& frame,
             std::vector<MeshBatch>& batches) {
    for (std::size_t mesh = 0; mesh < buckets.size(); ++mesh) {
        auto& bucket = buckets[mesh];
        if (bucket.empty()) continue;
        // The start index must be read before the insert below: buckets of 3 and 2 instances give
        // runs starting at 0 and 3.
        batches.push_back(
            {MeshId(mesh), uint32_t(frame.instances.size()), uint32_t(bucket.size())});
        frame.instances.insert(frame.instances.end(), bucket.begin(), bucket.end());
    }
}

}  // namespace

void RenderFrame::Clear() {
    instances.clear();
    opaque.clear();
    transparent.clear();
    shadows.clear();
    effects.Clear();
    culled = 0;
}

void SceneCollector::Collect(const Scene& scene, RenderFrame& frame) {
    const MeshLibrary& library = MeshLibrary::Shared();
    const std::size_t meshCount = library.Count();
    Reset(opaque_, meshCount);
    transparent_.clear();
    // Appends in id order, so a sphere's index equals its mesh id; only meshes added since the
    // last call are measured.
    while (bounds_.size() < meshCount)
        bounds_.push_back(BoundsOf(library.Get(MeshId(bounds_.size()))));
    const bool cull = frame.camera.cullToView;
    const ViewFrustum frustum(frame.camera.projection * frame.camera.view);

    const LayerMask mask = frame.camera.cullingMask;
    auto drawn = [&](const GameObject& object) {
        return &object.scene() == &scene && !object.IsDestroying() &&
               InLayerMask(mask, object.layer());
    };
    for (const MeshRenderer* r : MeshRenderer::All()) {
        // The id check comes first because the id indexes opaque_ and bounds_ below.
        if (r->mesh >= opaque_.size() || !r->IsActiveAndEnabled()) continue;
        const GameObject& object = r->gameObject();
        if (!drawn(object)) continue;
        const Mat4& model = object.LocalToWorld();
        if (cull && !frustum.Intersects(bounds_[r->mesh], model)) {
            ++frame.culled;
            continue;
        }
        const InstanceData data{model, r->colour, Vec4(r->emissive, 0.0f)};
        if (r->colour.w < 1.0f) {
            const Vec3 toEye = Vec3(model[3]) - frame.camera.position;
            // Squared distance sorts the same as distance and saves the root: an offset of (3, 0,
            // 4) gives 25. It is measured to the object's origin, not to its bounds.
            transparent_.push_back({glm::dot(toEye, toEye), r->mesh, data});
        } else {
            opaque_[r->mesh].push_back(data);
        }
    }
    Flatten(opaque_, frame, frame.opaque);
    // Blending needs what lies behind drawn first; runs of one mesh stay one batch.
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](const Translucent& a, const Translucent& b) { return a.depth > b.depth; });
    for (const Translucent& t : transparent_) {
        // Only neighbours in depth order merge: meshes A, A, B, A give three batches, since
        // joining the last A to the first two would draw it before B.
        if (frame.transparent.empty() || frame.transparent.back().mesh != t.mesh)
            frame.transparent.push_back({t.mesh, uint32_t(frame.instances.size()), 0});
        ++frame.transparent.back().count;
        frame.instances.push_back(t.data);
    }

    for (const BlobShadow* s : BlobShadow::All()) {
        if (!s->IsActiveAndEnabled()) continue;
        const GameObject& object = s->gameObject();
        if (!drawn(object)) continue;
        const Vec3 p = object.position();
        // Shrinks and fades as the owner rises off the floor (a jump, a falling pickup).
        const float lift = std::clamp(p.y / 3.0f, 0.0f, 0.8f);
        const float d = 2.0f * s->radius * (1.0f - 0.4f * lift);
        const Vec3 centre{p.x, 0.015f, p.z};
        if (cull && !frustum.Intersects(centre, d * 0.5f)) {
            ++frame.culled;
            continue;
        }
        Mat4 m(1.0f);
        m[0][0] = d;
        m[2][2] = d;
        m[3] = Vec4(p.x, 0.015f, p.z, 1.0f);
        frame.shadows.push_back(
            {m, Vec4(0.0f, 0.0f, 0.0f, s->opacity * (1.0f - lift)), Vec4(0.0f)});
    }
}

DrawStats CountDraws(const RenderFrame& frame) {
    DrawStats stats;
    const MeshLibrary& library = MeshLibrary::Shared();
    auto add = [&](const std::vector<MeshBatch>& batches) {
        for (const MeshBatch& b : batches) {
            ++stats.drawCalls;
            stats.instances += int(b.count);
            stats.triangles += int(b.count * library.Get(b.mesh).TriangleCount());
        }
    };
    add(frame.opaque);
    add(frame.transparent);
    if (!frame.shadows.empty()) {
        ++stats.drawCalls;
        stats.instances += int(frame.shadows.size());
        stats.triangles +=
            int(frame.shadows.size() * library.Get(library.standard().disc).TriangleCount());
    }
    // Particles and lines share one draw of two-triangle quads and add nothing to the instance
    // count.
    const std::size_t quads = frame.effects.particles.Count() + frame.effects.lines.Count();
    if (quads > 0) {
        ++stats.drawCalls;
        stats.triangles += int(quads * 2);
    }
    return stats;
}

}  // namespace vm
