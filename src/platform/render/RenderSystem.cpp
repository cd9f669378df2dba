#include "platform/render/RenderSystem.h"

#include "platform/render/ModelPose.h"

#include <algorithm>

namespace vm {
namespace {

template <class T>
void Erase(std::vector<T*>& list, T* item) {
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
    for (ModelPose* pose : scene.FindObjectsOfType<ModelPose>()) pose->Apply();
    frame_.Clear();
    frame_.viewport = viewport_;
    frame_.light = light_;
    static const FixedCamera fallback;
    frame_.camera = (camera_ ? camera_ : &fallback)->Camera(viewport_.Aspect());
    collector_.Collect(scene, frame_);
    for (IEffectsFeed* feed : feeds_) feed->Collect(frame_.effects, frame_.camera);
}

void RenderSystem::OnRender() {
    Prepare(Engine::Current().scene());
    renderer_->Render(frame_, overlays_);
}

}  // namespace vm
