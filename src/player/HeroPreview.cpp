/*
 * Shows and hides the preview hero together with its camera, and dresses it from the shared
 * inventory data. Nothing here follows equipment events, so a change made while the preview is
 * open needs a call to UpdateHero.
 */
#include "player/HeroPreview.h"

#include "core/GameDataCenter.h"
#include "platform/anim/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "progression/InventoryData.h"

namespace vm {

void HeroPreview::Awake() {
    DisactivePreview();
    RegisterInstance(this);
}

void HeroPreview::ActivePreview() {
    // Dressed before it is shown, so the first visible frame already has the current equipment.
    UpdateHero();
    if (GameObject* cam = cameraPreview.Get()) cam->SetActive(true);
    if (Animator* hero = animator.Get()) hero->gameObject().SetActive(true);
}

void HeroPreview::DisactivePreview() {
    if (GameObject* cam = cameraPreview.Get()) cam->SetActive(false);
    // Only the animator's object is switched off, so this component can still be reached.
    if (Animator* hero = animator.Get()) hero->gameObject().SetActive(false);
}

void HeroPreview::UpgradeHero() {
    if (Animator* hero = animator.Get()) hero->SetTrigger("Upgrade");
}

void HeroPreview::UpdateHero() {
    GameDataCenter* center = GameDataCenter::Instance();
    if (center && center->inventoryData)
        ShowEquipmentParts(*center->inventoryData, inventoryPlayerEquip, inventoryPlayerUnequip);
}

std::shared_ptr<RenderTexture> HeroPreview::texture() const {
    const GameObject* cam = cameraPreview.Get();
    const Camera* camera = cam ? cam->GetComponent<Camera>() : nullptr;
    return camera ? camera->targetTexture : nullptr;
}

}  // namespace vm
