/*
 * Keeps the key counter in step with the wallet. InitPanel finds the resource and subscribes to
 * its changes, and each change redraws the count and restarts the pulse.
 */
#include "dungeon/KeyPanel.h"

#include "core/FloatExtension.h"
#include "core/GameDataCenter.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace vm {

void KeyPanel::InitPanel() {
    GameDataCenter* data = GameDataCenter::Instance();
    if (!data || !data->resourceData) return;
    resource = &data->resourceData->GetResource(resourceType);
    if (Image* icon = iconRes.Get())
        if (const std::string* s = data->resourceData->icons.Find(resourceType)) icon->sprite = *s;
    // The subscription reports later changes, so the present amount is drawn by the direct call
    // that follows.
    onChange_ = resource->ValueChanged.Subscribe([this] { UpdateValue(); });
    UpdateValue();
}

void KeyPanel::UpdateValue() {
    const float amount = resource ? resource->GetAmount() : 0.0f;
    const bool show = amount >= 1.0f;
    if (Text* t = txtValue.Get()) t->SetText(show ? FloatExtension::Format(amount) : "");
    if (Image* icon = iconRes.Get()) icon->gameObject().SetActive(show);
    ScalePanel();
}

void KeyPanel::ScalePanel() {
    Image* icon = iconRes.Get();
    if (!icon) return;
    // Back to full size first, so a change arriving in mid-pulse does not start from a partly
    // grown icon.
    icon->gameObject().SetLocalScale(Vec3(1.0f));
    scaleTweenText_.Pause();
    scaleTweenText_ = Tween::Scale(&icon->gameObject(), 1.2f, 0.1f).SetLoops(2, LoopType::Yoyo);
}

}  // namespace vm
