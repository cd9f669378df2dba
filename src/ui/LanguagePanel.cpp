/*
 * Drives the language drop-down and its entries. The main button toggles the list through isShow;
 * an entry finds the panel through its single instance, closes the list and passes its language
 * on. The panel hands the choice to Localization and then reads the name back from there, so the
 * caption shows what was stored, not what was pressed.
 */
#include "ui/LanguagePanel.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Text.h"
#include "ui/Localization.h"

#include <string>

namespace vm {

void LanguagePanel::Init() {
    ShowStoredName();
    if (Button* b = btnMain.Get())
        b->onClick.AddListener([self = Ref<LanguagePanel>(this)] {
            LanguagePanel* panel = self.Get();
            if (!panel) return;
            if (panel->isShow)
                panel->HideWindow();
            else
                panel->ShowWindow();
        });
}

// Opening and closing change just the canvas group, so the list's object stays active and its
// entries keep their listeners.
void LanguagePanel::ShowWindow() {
    isShow = true;
    if (CanvasGroup* group = canvasGroup.Get()) {
        group->blocksRaycasts = true;
        group->interactable = true;
        group->alpha = 1.0f;
    }
}

void LanguagePanel::HideWindow() {
    isShow = false;
    if (CanvasGroup* group = canvasGroup.Get()) {
        group->blocksRaycasts = false;
        group->interactable = false;
        group->alpha = 0.0f;
    }
}

void LanguagePanel::ChangeLanguage(LanguageGame languageGame) {
    // Without a Localization the choice is dropped and the caption keeps its text.
    if (Localization* localization = Localization::Instance())
        localization->ChangeLocalization(languageGame);
    ShowStoredName();
}

void LanguagePanel::ShowStoredName() {
    Localization* localization = Localization::Instance();
    if (Text* t = txtOnMainBtn.Get(); t && localization)
        t->text = std::string(EnumName(localization->Current()));
}

void LanguageItemBtn::Start() {
    if (Text* t = txtOnBtn.Get()) t->text = std::string(EnumName(language));
    if (Button* b = btn.Get())
        b->onClick.AddListener([self = Ref<LanguageItemBtn>(this)] {
            LanguageItemBtn* item = self.Get();
            // Looked up at the press, so it does not matter whether the panel or its entries start
            // first.
            LanguagePanel* panel = LanguagePanel::Instance();
            if (!item || !panel) return;
            panel->HideWindow();
            panel->ChangeLanguage(item->language);
        });
}

}  // namespace vm
