#pragma once
// DailyWindow: the daily quests screen (window kind DailyTask): a row per quest, the all-daily
// quest on top, and the countdown "hh:mm:ss" to the next renewal (shown within [0, 24 h), so a
// clock moved back never shows more than a day). Opening it sorts the rows Complete, Active,
// Claimed and, on the first visit at highest opened level 3, runs the daily step of the menu
// tutorial. The last one created is Instance(); the quest manager fills it at start and after
// each renewal.

#include "core/SingleInstance.h"
#include "platform/engine/Ref.h"
#include "ui/Window.h"

#include <string>
#include <vector>

namespace vm {

class QuestUiItem;
class Text;

class DailyWindow : public Window, public KeepLastInstance<DailyWindow> {
  public:
    std::vector<Ref<QuestUiItem>> items;
    std::vector<float> slotY;  // the rows' places on screen, top first (set by the builder)
    Ref<Text> txtTimer;
    std::string strTimer;
    Ref<GameObject> blockShadow;
    bool isShow = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Fills the rows from the quest manager's list, the all-daily quest on the first row.
    void Init();
    // Orders the rows Complete, Active, Claimed, the all-daily row on top.
    void SortItems();
    void ShowWindow() override;
    // Opened with the flag (run or menu), it shows the same way.
    void ShowWindow(bool) override { ShowWindow(); }
    void HideWindow() override;
    void CheckScale();
    void ShowTutorPart();
    void UpdateItems();
    void UpdateTime();
    void ChangeLocalization();

  private:
    void Place();
};

}  // namespace vm
