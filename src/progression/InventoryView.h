#pragma once
// InventoryView: the equipment view of the stats window: one slot per item, the selected item's
// picture, name, description, current and next value and price, its upgrade button, and the
// hero preview turning beside them (its camera's texture shown in a RawImage). The Sword is
// selected at start, found or not. The first one created is Instance().

#include "core/SingleInstance.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "progression/ItemInventory.h"

#include <vector>

namespace vm {

class Button;
class Image;
class InventoryUIItem;
class RawImage;
class Text;

class InventoryView : public Component, public KeepFirstInstance<InventoryView> {
  public:
    static constexpr float kTurnDegreesPerSecond = 2.0f;

    std::vector<Ref<InventoryUIItem>> uiItems;
    ItemInventoryType currentItem = ItemInventoryType::Sword;
    Ref<Image> icon;
    Ref<Text> titleItem, descritionItem, currentValue, nextValue, txtOnBtn;
    Ref<Text> costTxtScroll, costTxtCoin;
    Ref<Button> btnUpgrade;
    Ref<GameObject> mensen;    // the equipment tab's badge
    Ref<GameObject> lineR_BG;  // turns while the view is open
    Ref<GameObject> finger_1;
    Ref<RawImage> preview;  // shows the hero preview's texture
    // The stats window's overlay the tutorial lifts the upgrade button above, and the button's
    // own parent to put it back under.
    Ref<GameObject> shadowBGTutor_1;
    Ref<GameObject> upgradeParent;
    bool isRotate = false;

    void Awake() override { RegisterInstance(this); }
    void Start() override;
    void Update() override;

    void Init();
    void InitViewItem(ItemInventoryType type);
    void UpdateItemUI();
    void CheckMensenInventory();
    void OpenView();
    void CloseView();
    void ShowTutorInventory();
    void ChangeLocalization();
    void OnUpgradePressed();

  private:
    SubscriptionSet subs_;
    TweenHandle fingerMove_;
};

}  // namespace vm
