/*
 * Drives one rendered frame: Prepare poses the models and gathers the screen's view,
 * RenderTextureViews draws the cameras that have a target texture, and then the renderer draws the
 * screen with its overlays. The order matters, because texture views rely on the poses Prepare
 * applied and overlays may show the finished textures. One collector serves all views in turn,
 * while screen and textures use separate frames, so the prepared screen frame survives until it is
 * drawn.
 */
#include "platform/render/RenderSystem.h"

#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/render/ModelPose.h"

#include <algorithm>

namespace vm {
namespace {

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    // Removes every occurrence, so an item added twice goes in one call; an absent item changes
    // nothing.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

void RenderSystem::AddEffectsFeed(IEffectsFeed& feed) {
    feeds_.push_back(&feed);
}
void RenderSystem::RemoveEffectsFeed(IEffectsFeed& feed) {
    Erase(feeds_, &feed);
}
void RenderSystem::AddOverlayPass(IOverlayPass& pass) {
    overlays_.push_back(&pass);
}
void RenderSystem::RemoveOverlayPass(IOverlayPass& pass) {
    Erase(overlays_, &pass);
}

void RenderSystem::Prepare(Scene& scene) {
    // Must run before Collect, which copies each object's world matrix.
    for (ModelPose* pose : ModelPose::All()) {
        const GameObject& object = pose->gameObject();
        if (pose->IsActiveAndEnabled() && &object.scene() == &scene && !object.IsDestroying())
            pose->Apply();
    }
    frame_.Clear();
    frame_.viewport = viewport_;
    frame_.light = light_;
    static const FixedCamera fallback;
    frame_.camera = (camera_ ? camera_ : &fallback)->Camera(viewport_.Aspect());
    // Has to follow the camera assignment, which overwrites the mask, and precede Collect, which
    // reads it.
    frame_.camera.cullingMask &= ~LayerBit(kPreviewLayer);
    collector_.Collect(scene, frame_);
    for (IEffectsFeed* feed : feeds_) feed->Collect(frame_.effects, frame_.camera);
}

void RenderSystem::RenderTextureViews(Scene& scene) {
    textureViews_ = 0;
    textureStats_ = {};
    for (const Camera* camera : Camera::All()) {
        if (!camera->targetTexture || camera->IsDestroyed() || !camera->IsActiveAndEnabled())
            continue;
        const GameObject& object = camera->gameObject();
        if (&object.scene() != &scene || object.IsDestroying()) continue;
        // Held for the draw: nothing below may drop the camera's last reference to it.
        const std::shared_ptr<RenderTexture> target = camera->targetTexture;
        if (target->width < 1 || target->height < 1) continue;
        textureFrame_.Clear();
        textureFrame_.viewport = {0, 0, target->width, target->height};
        textureFrame_.light = light_;
        textureFrame_.clearColour = Vec4(0.0f);
        textureFrame_.camera = RenderCameraOf(*camera, target->aspect());
        collector_.Collect(scene, textureFrame_);
        // Feeds are asked again for each view with that view's camera, so one feed can be called
        // several times in a frame.
        for (IEffectsFeed* feed : feeds_)
            feed->Collect(textureFrame_.effects, textureFrame_.camera);
        const DrawStats drawn = renderer_->RenderToTexture(textureFrame_, target);
        textureStats_.drawCalls += drawn.drawCalls;
        textureStats_.instances += drawn.instances;
        textureStats_.triangles += drawn.triangles;
        ++textureViews_;
    }
}

void RenderSystem::OnRender() {
    Scene& scene = Engine::Current().scene();
    Prepare(scene);
    RenderTextureViews(scene);
    renderer_->Render(frame_, overlays_);
}

}  // namespace vm
