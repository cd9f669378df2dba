#include "app/WorldFeeds.h"

#include "platform/camera/Camera.h"
#include "platform/effects/LineRenderer.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/engine/Scene.h"

namespace vm {

RenderCamera MainCameraSource::Camera(float aspect) const {
    ::vm::Camera* main = ::vm::Camera::Main();
    if (!main) return fallback.Camera(aspect);
    RenderCamera camera;
    camera.view = main->ViewMatrix();
    camera.projection = main->ProjectionMatrix();
    camera.position = main->gameObject().position();
    return camera;
}

void WorldEffectsFeed::Collect(EffectsFrame& frame, const RenderCamera&) {
    for (const ParticleEffect* effect : ParticleEffect::All()) {
        if (!effect->IsActiveAndEnabled()) continue;
        for (const Particle& p : effect->particles())
            frame.particles.Add(p.position, Vec2(p.size), p.colour);
    }
    for (const LineRenderer* line : scene_.FindObjectsOfType<LineRenderer>())
        if (line->IsVisible())
            frame.lines.Add(line->GetPosition(0), line->GetPosition(1), line->colour, line->width);
}

}  // namespace vm
