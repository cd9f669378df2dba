#pragma once
// HeroPreview: a second copy of the hero with its own camera, shown on the equipment screen.
// It mirrors the equipment like the playing hero and plays "Upgrade" when an item is upgraded.
// The first one created is Instance(). It hides itself when created.

#include "core/SingleInstance.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "player/HeroModelManager.h"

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
};

}  // namespace vm
