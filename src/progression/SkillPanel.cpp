/*
 * Switches the whole skill panel through its canvas group and passes each show and hide on to the
 * buttons that exist.
 */
#include "progression/SkillPanel.h"

#include "dungeon/ManagerDung.h"
#include "platform/ui/CanvasGroup.h"

namespace vm {

namespace {
void SetGroup(CanvasGroup* group, bool isOn) {
    if (!group) return;
    group->alpha = isOn ? 1.0f : 0.0f;
    group->interactable = isOn;
    group->blocksRaycasts = isOn;
}
}  // namespace

void SkillPanel::Show() {
    ManagerDung* dung = ManagerDung::Instance();
    // While level 1 is the highest opened, the panel stays as it was.
    if (!dung || dung->GetMaxOpenedLvl() <= 1) return;
    SetGroup(canvasGroup.Get(), true);
    for (const Ref<SkillUIItem>& item : items)
        if (SkillUIItem* i = item.Get()) i->ResetCD();
    // One delay per button: items holds exactly three, which keeps k inside this array.
    const float delays[3] = {0.4f, 0.5f, 0.6f};
    for (std::size_t k = 0; k < items.size(); ++k)
        if (SkillUIItem* i = items[k].Get()) i->ShowItem(delays[k]);
}

void SkillPanel::Hide() {
    SetGroup(canvasGroup.Get(), false);
    for (const Ref<SkillUIItem>& item : items)
        if (SkillUIItem* i = item.Get()) i->HideItem();
}

}  // namespace vm
