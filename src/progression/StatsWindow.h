#pragma once
// StatsWindow: the hero's screen of the menu (window kind StatWindow): the stats view, a row per
// stat ordered by the level that unlocks it (rows of one level keep the stats asset's order),
// and the equipment view (InventoryView), behind two tab buttons; the equipment tab opens from
// highest opened level 5. It also runs three steps of the menu tutorial: the first stat upgrade
// (level 3), the damage upgrade (level 4) and the equipment (level 5). A step whose pointed
// upgrade cannot be paid gives the tab bar back instead of dimming the screen around it.

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "ui/Window.h"

#include <functional>
#include <vector>

namespace vm {

class Button;
class CanvasGroup;
class Image;
class InventoryView;
class StatUIItem;

class StatsWindow : public Window {
  public:
    // Makes one row under the list (the row template); set by the builder.
    std::function<StatUIItem&()> makeRow;
    float rowStep = 185.0f;  // canvas units from one row to the next
    std::vector<Ref<StatUIItem>> items;
    Ref<Button> btnStats, btnInventory;
    Ref<CanvasGroup> viewStats, viewInventory;
    Ref<InventoryView> inventoryView;
    Vec4 colorActiveBtn{1.0f, 0.8f, 0.3f, 1.0f}, colorDisactiveBtn{0.6f, 0.6f, 0.7f, 1.0f};
    Ref<GameObject> finger_1, shadowBGTutor, shadowBGTutor_1;

    void Start() override;  // InitWindow

    void ShowWindow() override;
    // Opened with the flag (run or menu), it shows the same way.
    void ShowWindow(bool) override { ShowWindow(); }
    void HideWindow() override;
    void InitWindow();
    void ShowView(const Ref<CanvasGroup>& group);
    void CloseView(const Ref<CanvasGroup>& group);
    void ShowTutorInventory();
    void ShowTutorDamage();
    void DOScaleBtn();
    // Every row's tutorial dimming off (the tab bar calls it when a step ends).
    void OnAllItems();

    void OnStatsTab();
    void OnInventoryTab();

  private:
    void Tint(bool statsSelected);
    // Pulses a row's upgrade button and shows its finger.
    void PointAt(StatUIItem& row, int loops);

    bool built_ = false;
    TweenHandle fingerMove_;
};

}  // namespace vm
