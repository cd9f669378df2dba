#pragma once
// HeroModelManager: keeps the playing hero's model in step with the equipment. For every
// equipment slot the model carries an equipped and an unequipped part; exactly one of the two
// shows. While the hero holds a spear both sword parts are hidden.
// The last one created is Instance(). Parts are weak references set by the scene.

#include "core/SingleInstance.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "progression/ItemInventory.h"

#include <map>
#include <memory>

namespace vm {

class AnimationPlayerController;
class InventoryData;

// One part of the hero model per equipment slot.
using InventoryPlayer = std::map<ItemInventoryType, Ref<GameObject>>;

// Shows each part of `equip` exactly when its slot is equipped, each of `unequip` exactly when
// it is not. Shared with the equipment preview.
void ShowEquipmentParts(const InventoryData& data, const InventoryPlayer& equip,
                        const InventoryPlayer& unequip);

class HeroModelManager : public Component, public KeepLastInstance<HeroModelManager> {
  public:
    InventoryPlayer inventoryPlayerEquip;
    InventoryPlayer inventoryPlayerUnequip;
    Ref<AnimationPlayerController> currentModel;
    std::shared_ptr<InventoryData> inventoryData;  // from the game data center at Init

    void Awake() override { RegisterInstance(this); }

    // Called by the hero's Init: binds the data, initialises the model, follows OnEquip.
    void Init();
    // Shows each slot's part for its equip state; the sword parts stay hidden while a spear
    // is in the hand (an item picked up then does not bring the sword back beside the spear).
    void UpdateHero();
    // The sword parts show only with `isOn` (no spear in the hand); kept until the next call.
    void EnableSword(bool isOn);

  private:
    void ShowSword();

    Subscription equip_;
    bool swordInHand_ = true;
};

}  // namespace vm
