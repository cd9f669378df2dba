/*
 * Keeps one text and icon tied to a wallet entry: InitPanel finds the entry and subscribes to its
 * changes, and UpdateValue redraws from the pointer InitPanel left.
 */
#include "ui/PanelRes.h"

#include "core/FloatExtension.h"
#include "core/GameDataCenter.h"
#include "economy/Resource.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace vm {

void PanelRes::InitPanel() {
    GameDataCenter* data = GameDataCenter::Instance();
    if (!data || !data->resourceData) return;
    resource_ = &data->resourceData->GetResource(resourceType);
    if (Image* icon = iconRes.Get()) {
        auto it = data->resourceData->icons.find(resourceType);
        if (it != data->resourceData->icons.end()) icon->sprite = it->second;
    }
    changed_ = resource_->ValueChanged.Subscribe([this] { UpdateValue(); });
    // The event reports changes alone, so the first amount is drawn by hand.
    UpdateValue();
}

void PanelRes::UpdateValue() {
    if (Text* t = txtValue.Get(); t && resource_)
        t->text = FloatExtension::FormatForMainPanel(resource_->GetAmount());
}

void PanelRes::ScalePanel() {
    Text* t = txtValue.Get();
    if (!t) return;
    // Back to scale 1 first: a pulse cut short at 1.1 would otherwise make 1.1 the size the new
    // one returns to.
    t->gameObject().SetLocalScale(Vec3(1.0f));
    scaleTweenText_.Kill();
    scaleTweenText_ = Tween::Scale(&t->gameObject(), 1.2f, 0.05f).SetLoops(2, LoopType::Yoyo);
}

}  // namespace vm
