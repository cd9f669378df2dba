/*
 * Assembles four small dialogs out of the shell and UI helpers. Each builder adds its window
 * component to the layer it is given, creates the widgets under that layer and stores them in the
 * window's fields, then returns the window without showing it. What a button does is left to the
 * window class, which reads those fields later, so a widget has to be stored here to be wired at
 * all. The three card dialogs also get a red close button and a back handler; the boss banner gets
 * neither.
 */
#include "ui/DialogBuilders.h"

#include "platform/engine/Scene.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/DisconnectWindow.h"
#include "ui/LocalizedText.h"
#include "ui/MainWindow.h"
#include "ui/RateUsWindow.h"
#include "ui/ShellKit.h"
#include "ui/UiKit.h"

namespace vm {
namespace {

// The anchor {1, 1} is the card's top right corner, so the negative offset moves the button
// inwards and one position suits cards of every size used here.
Button& CloseButton(Scene& scene, GameObject* card) {
    Button& close =
        UiButton(scene, card, "Close", "ButtonRed", {1.0f, 1.0f}, {110, 110}, {-70, -70});
    UiPicture(UiFill(scene, &close.gameObject(), "Icon", 22.0f), "Close");
    return close;
}

// W is the concrete window type. The handler keeps a Ref instead of the reference it was given, so
// a back press after the window is gone finds null and does nothing.
template <class W>
void CloseOnBack(GameObject& layer, W& window) {
    ShellBack(layer, [self = Ref<W>(&window)] {
        if (W* w = self.Get()) w->HideWindow();
    });
}

}  // namespace

Window& BuildRateUsWindow(Scene& scene, GameObject& layer) {
    auto& window = layer.AddComponent<RateUsWindow>();
    GameObject* card = ShellCard(scene, &layer, {880, 860}, "UI_Rate_Title");
    ShellText(scene, card, "Body", "UI_Rate_Body", {760, 200}, {0, -270});
    // The row is centred on the middle star: i - 2 gives x = -250, -125, 0, 125 and 250. The stars
    // are plain pictures; the answer comes from the two buttons.
    for (int i = 0; i < 5; ++i)
        UiPicture(
            UiPlaced(scene, card, "Star", {0.5f, 1.0f}, {110, 110}, {float(i - 2) * 125.0f, -470}),
            "Star");
    // Yes and No sit 400 apart and are 360 wide, which leaves 40 between them.
    window.btnYes = &ShellTextButton(scene, card, "Yes", "ButtonGreen", "UI_Rate_Yes", {0.5f, 0.0f},
                                     {360, 130}, {200, 110});
    window.btnNo = &ShellTextButton(scene, card, "No", "ButtonGray", "UI_Rate_No", {0.5f, 0.0f},
                                    {360, 130}, {-200, 110});
    window.btnClose = &CloseButton(scene, card);
    CloseOnBack(layer, window);
    return window;
}

Window& BuildDislikeWindow(Scene& scene, GameObject& layer) {
    auto& window = layer.AddComponent<DislikeWindow>();
    GameObject* card = ShellCard(scene, &layer, {880, 1000}, "UI_Dislike_Title");
    ShellText(scene, card, "Body", "UI_Dislike_Body", {760, 220}, {0, -280});
    window.inputField = &ShellTextField(scene, card, -540);
    window.btnSend = &ShellTextButton(scene, card, "Send", "ButtonGreen", "UI_Dislike_Send",
                                      {0.5f, 0.0f}, {480, 130}, {0, 110});
    window.btnClose = &CloseButton(scene, card);
    CloseOnBack(layer, window);
    return window;
}

Window& BuildDisconnectWindow(Scene& scene, GameObject& layer) {
    auto& window = layer.AddComponent<DisconnectWindow>();
    GameObject* card = ShellCard(scene, &layer, {860, 700}, "UI_Disconnect_Title");
    // The window needs the text itself, because ScaleTxt pulses it.
    window.txt =
        &ShellText(scene, card, "Text", "UI_Disconnect_Text", {740, 240}, {0, -300}, 42.0f);
    window.btnOk = &ShellTextButton(scene, card, "Ok", "ButtonGreen", "UI_Disconnect_Ok",
                                    {0.5f, 0.0f}, {420, 130}, {0, 110});
    window.btnClose = &CloseButton(scene, card);
    // The main window is looked up at every call, so it may be created after this dialog. While
    // there is none, the answer is that no run is being played.
    window.inRun = [] {
        const MainWindow* main = MainWindow::Instance();
        return main && main->IsRunMode();
    };
    CloseOnBack(layer, window);
    return window;
}

Window& BuildBossWindow(Scene& scene, GameObject& layer) {
    auto& window = layer.AddComponent<BossWindow>();
    GameObject* banner = UiPlaced(scene, &layer, "Banner", {0.5f, 0.7f}, {900, 300}, {0, 0});
    UiPicture(banner, "BossBanner");
    // Dark red: it reads on the banner's art and on the dungeon alike.
    UiLocalizedLabel(UiFill(scene, banner, "Title", 30.0f), "UI_Boss_Title", 96.0f).color =
        Rgb(0x9c1f1f);
    // The window scales this object when shown, so the title, being its child, moves with it.
    window.banner = banner;
    return window;
}

}  // namespace vm
