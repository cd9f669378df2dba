/*
 * Builds the settings and pause layers in code and fills in the Refs through which the window
 * components reach their controls. Siblings built later draw on top, so the order of the calls
 * matters: the card comes first, the language list after the rows it drops over, and the info and
 * confirm dialogs last. BuildConfirm also needs the finished InfoWindow, because its buttons hide
 * that dialog too. Both windows share CloseButton and SwitchRows and finish by binding Back.
 */
#include "ui/SettingWindowBuilder.h"

#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/LanguagePanel.h"
#include "ui/LocalizedText.h"
#include "ui/PauseWindow.h"
#include "ui/SettingWindow.h"
#include "ui/ShellKit.h"
#include "ui/UiKit.h"

#include <string>

namespace vm {
namespace {

// Returns the group and hands the new object back through `out`, as callers need both. The overlay
// is hidden by its group and not by deactivating the object; showing it later only means flipping
// these same three fields, as SetGroup does in SettingWindow.cpp.
CanvasGroup& HiddenOverlay(Scene& scene, GameObject* parent, const char* name, GameObject*& out) {
    out = UiFill(scene, parent, name);
    auto& group = out->AddComponent<CanvasGroup>();
    group.alpha = 0.0f;
    group.interactable = false;
    group.blocksRaycasts = false;
    return group;
}

Button& CloseButton(Scene& scene, GameObject* card) {
    Button& close =
        UiButton(scene, card, "Close", "ButtonRed", {1.0f, 1.0f}, {110, 110}, {-70, -70});
    UiPicture(UiFill(scene, &close.gameObject(), "Icon", 22.0f), "Close");
    return close;
}

void SwitchRows(Scene& scene, GameObject* card, SoundSwitches& switches, float top) {
    // Rows are 130 high and 140 apart, which leaves a gap of 10. From the settings card's top of
    // -260 they lie at -260, -400 and -540; the pause card starts at -250. Each call also stores
    // the knob and track in the matching panel, without which UpdatePanel has nothing to move.
    switches.btnSound = &ShellSwitchRow(scene, card, "Sound", "Sound", "UI_Settings_Sound", top,
                                        switches.soundPanel);
    switches.btnMusic = &ShellSwitchRow(scene, card, "Music", "Music", "UI_Settings_Music",
                                        top - 140.0f, switches.musicPanel);
    switches.btnVibro = &ShellSwitchRow(scene, card, "Vibration", "Vibration",
                                        "UI_Settings_Vibration", top - 280.0f, switches.vibroPanel);
}

void BuildLanguagePanel(Scene& scene, GameObject* card) {
    GameObject* row = UiPlaced(scene, card, "Language", {0.5f, 1.0f}, {760, 130}, {0, -700});
    Text& label =
        UiLocalizedLabel(UiPlaced(scene, row, "Label", {0.0f, 0.5f}, {360, 110}, {180, 0}),
                         "UI_Settings_Language", 44.0f);
    label.color = kShellInk;
    label.settings.alignment = TextAnchor::MiddleLeft;
    auto& panel = row->AddComponent<LanguagePanel>();
    Button& main =
        UiButton(scene, row, "Current", "ButtonBlue", {1.0f, 0.5f}, {340, 110}, {-170, 0});
    panel.btnMain = &main;
    panel.txtOnMainBtn = &UiLabel(UiFill(scene, &main.gameObject(), "Label", 8.0f), "", 42.0f);
    // The list drops over the rows below; built last, it draws on top of them.
    GameObject* list = nullptr;
    CanvasGroup& group = HiddenOverlay(scene, card, "LanguageList", list);
    auto& rect = *list->GetComponent<RectTransform>();
    // The overlay from HiddenOverlay is cut down to a fixed box here. Its height is 5 * 100 + 20 =
    // 520, room for five buttons. The 5 does not follow kLanguages, so a longer list needs a
    // larger number.
    rect.SetPointAnchored({0.5f, 1.0f}, {360, 5 * 100.0f + 20.0f}, {210, -1030});
    UiPicture(list, "PanelDark", Vec4(1.0f), true).type = ImageType::Sliced;
    panel.canvasGroup = &group;
    int i = 0;
    for (LanguageGame language : kLanguages) {
        const std::string name(EnumName(language));
        // With i counting from 0, the first button is at -60 and the fifth at -60 - 400 = -460.
        // Buttons 90 high in steps of 100 leave 10 between them.
        Button& b = UiButton(scene, list, name, "ButtonGray", {0.5f, 1.0f}, {330, 90},
                             {0, -60.0f - 100.0f * float(i++)});
        auto& item = b.gameObject().AddComponent<LanguageItemBtn>();
        item.language = language;
        item.btn = &b;
        // The enum's name is shown as it is, through UiLabel, and is not looked up as a text key.
        item.txtOnBtn = &UiLabel(UiFill(scene, &b.gameObject(), "Label", 6.0f), name, 40.0f);
    }
}

InfoWindow& BuildInfo(Scene& scene, GameObject* root) {
    GameObject* overlay = nullptr;
    CanvasGroup& group = HiddenOverlay(scene, root, "InfoWindow", overlay);
    auto& info = overlay->AddComponent<InfoWindow>();
    // ShowWindow works through this Ref; left unset, the dialog would stay invisible.
    info.canvasGroup = &group;
    GameObject* card = ShellCard(scene, overlay, {880, 1100}, "UI_Info_Title");
    ShellText(scene, card, "Body", "UI_Info_Body", {760, 300}, {0, -330});
    // The body and the field hang from the card's top, while Send is measured up from its bottom.
    // A change to the card's height of 1100 therefore changes the gap between them.
    info.inputField = &ShellTextField(scene, card, -640);
    info.btnSend = &ShellTextButton(scene, card, "Send", "ButtonRed", "UI_Info_Send", {0.5f, 0.0f},
                                    {520, 130}, {0, 120});
    info.btnClose = &CloseButton(scene, card);
    return info;
}

ConfirmWindow& BuildConfirm(Scene& scene, GameObject* root, InfoWindow& info) {
    GameObject* overlay = nullptr;
    CanvasGroup& group = HiddenOverlay(scene, root, "ConfirmWindow", overlay);
    auto& confirm = overlay->AddComponent<ConfirmWindow>();
    confirm.canvasGroup = &group;
    confirm.infoWindow = &info;
    GameObject* card = ShellCard(scene, overlay, {880, 860}, "UI_Confirm_Title");
    ShellText(scene, card, "Body", "UI_Confirm_Body", {760, 260}, {0, -310});
    GameObject* bar = UiPlaced(scene, card, "Progress", {0.5f, 1.0f}, {700, 50}, {0, -500});
    Image& fill = UiPicture(bar, "BarFill", Vec4(0.9f, 0.3f, 0.25f, 1.0f));
    // A filled image draws only the share given by fillAmount, so at 0.5 half of the 700 wide bar
    // shows. ConfirmWindow animates that value from 0 to 1. The picture sits on the bar object
    // itself, so deactivating it hides the whole bar.
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    confirm.image = &fill;
    // Confirm and No share one line: 400 apart and 360 wide each, they leave 40 between them.
    confirm.btnConfirm = &ShellTextButton(scene, card, "Confirm", "ButtonRed", "UI_Confirm_Yes",
                                          {0.5f, 0.0f}, {360, 130}, {-200, 120});
    confirm.btnNo = &ShellTextButton(scene, card, "No", "ButtonGreen", "UI_Confirm_No",
                                     {0.5f, 0.0f}, {360, 130}, {200, 120});
    confirm.btnClose = &CloseButton(scene, card);
    return confirm;
}

}  // namespace

Window& BuildSettingWindow(Scene& scene, GameObject& layer) {
    auto& window = layer.AddComponent<SettingWindow>();
    GameObject* root = &layer;
    GameObject* card = ShellCard(scene, root, {920, 1420}, "Window_title_SettingWindow");
    window.btnClose = &CloseButton(scene, card);
    SwitchRows(scene, card, window.switches, -260.0f);
    window.btnPrivacy = &ShellTextButton(scene, card, "Privacy", "ButtonBlue",
                                         "UI_Settings_Privacy", {0.5f, 0.0f}, {620, 120}, {0, 360});
    window.btnDeleteData =
        &ShellTextButton(scene, card, "DeleteData", "ButtonRed", "UI_Settings_Delete", {0.5f, 0.0f},
                         {620, 120}, {0, 200});
    // Has to follow the two buttons above. Privacy is 360 up from the bottom of a 1420 high card,
    // so 1060 below its top, right where the open list lies around -1030.
    BuildLanguagePanel(scene, card);
    // Both dialogs are parented to the layer and not to the card, so their backdrops can cover the
    // card as well.
    window.infoWindow = &BuildInfo(scene, root);
    window.confirmWindow = &BuildConfirm(scene, root, *window.infoWindow);
    // Back goes through OnBack and not straight to CloseWindow, so an open dialog or the language
    // list closes before the window does.
    ShellBack(layer, [self = Ref<SettingWindow>(&window)] {
        if (SettingWindow* w = self.Get()) w->OnBack();
    });
    return window;
}

Window& BuildPauseWindow(Scene& scene, GameObject& layer) {
    auto& window = layer.AddComponent<PauseWindow>();
    GameObject* card = ShellCard(scene, &layer, {900, 1180}, "UI_Pause_Title");
    window.btnClose = &CloseButton(scene, card);
    SwitchRows(scene, card, window.switches, -250.0f);
    window.btnResume = &ShellTextButton(scene, card, "Resume", "ButtonGreen", "UI_Pause_Resume",
                                        {0.5f, 0.0f}, {620, 140}, {0, 330});
    window.btnHome = &ShellTextButton(scene, card, "Home", "ButtonYellow", "UI_Pause_Home",
                                      {0.5f, 0.0f}, {620, 140}, {0, 150});
    // Back acts like the Resume button here; this layer has no inner dialogs that would have to
    // close first.
    ShellBack(layer, [self = Ref<PauseWindow>(&window)] {
        if (PauseWindow* w = self.Get()) w->OnResume();
    });
    return window;
}

}  // namespace vm
