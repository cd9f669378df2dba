/*
 * Hands the renderer a camera for the view, then the particles and lines which that camera's
 * culling mask lets through.
 */
#include "app/WorldFeeds.h"

#include "platform/camera/Camera.h"
#include "platform/effects/LineRenderer.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/engine/GameObject.h"

namespace vm {

RenderCamera MainCameraSource::Camera(float aspect) const {
    // The leading :: is needed because inside this method the plain name Camera means the method
    // itself, not the class.
    const ::vm::Camera* main = ::vm::Camera::Main();
    return main ? RenderCameraOf(*main, aspect) : fallback.Camera(aspect);
}

void WorldEffectsFeed::Collect(EffectsFrame& frame, const RenderCamera& camera) {
    for (const ParticleEffect* effect : ParticleEffect::All()) {
        if (!effect->IsActiveAndEnabled() ||
            !InLayerMask(camera.cullingMask, effect->gameObject().layer()))
            continue;
        for (const Particle& p : effect->particles())
            frame.particles.Add(p.position, Vec2(p.size), p.colour);
    }
    for (const LineRenderer* line : LineRenderer::All()) {
        const GameObject& object = line->gameObject();
        // The list of lines is global, so lines of another scene are skipped, as are those whose
        // object is being destroyed.
        if (line->IsVisible() && &object.scene() == &scene_ && !object.IsDestroying() &&
            InLayerMask(camera.cullingMask, object.layer()))
            frame.lines.Add(line->GetPosition(0), line->GetPosition(1), line->colour, line->width);
    }
}

}  // namespace vm
