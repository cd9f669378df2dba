#pragma once
// HeroPreview: a second copy of the hero with its own camera, shown on the equipment screen.
// It mirrors the equipment like the playing hero and plays "Upgrade" when an item is upgraded.
// The first one created is Instance(). It hides itself when created. The camera draws into a
// texture (texture()) that the screen shows with a RawImage; BuildHeroPreview makes the lot.

#include "core/SingleInstance.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RenderTexture.h"
#include "player/HeroModelManager.h"

#include <memory>

namespace vm {

class Animator;

class HeroPreview : public Component, public KeepFirstInstance<HeroPreview> {
  public:
    Ref<GameObject> cameraPreview;  // the preview's own camera object
    Ref<Animator> animator;         // the preview hero's controller; its object is the hero
    InventoryPlayer inventoryPlayerEquip;
    InventoryPlayer inventoryPlayerUnequip;

    void Awake() override;

    // The equipment screen opens / closes.
    void ActivePreview();
    void DisactivePreview();
    // Trigger "Upgrade" on the preview hero (an item upgrade succeeded).
    void UpgradeHero();
    void UpdateHero();

    // What the preview camera draws into (the Camera on cameraPreview); null without one.
    std::shared_ptr<RenderTexture> texture() const;
};

}  // namespace vm
