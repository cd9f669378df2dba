/*
 * Builds the offer window in code: a dimmed backdrop, a panel with title, gold picture and close
 * button, and two choices in the same place. BuildChoice creates each choice and writes its text
 * and button into the window's own fields, which NotEnoughMoneyWindow later uses to show one pair
 * and hide the other.
 */
#include "progression/NotEnoughMoneyWindowBuilder.h"

#include "platform/engine/Scene.h"
#include "platform/localization/LocalizationTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/NotEnoughMoneyWindow.h"
#include "ui/UiKit.h"

namespace vm {

namespace {

// A choice: its explanation above its button, the button with an icon and a caption.
void BuildChoice(Scene& scene, GameObject* panel, const char* name, const char* info,
                 const char* sprite, const char* icon, const char* caption, Ref<Text>& text,
                 Ref<Button>& button) {
    const LocalizationTable& texts = LocalizationTable::Instance();
    // Both choices use these same positions, so with both active they would overlap. On the 760
    // high panel the text spans 60 below to 100 above the middle, and the button starts 155 below
    // it.
    Text& label = UiLabel(
        UiPlaced(scene, panel, std::string(name) + "Text", {0.5f, 0.5f}, {720, 160}, {0, 20}),
        texts.Get(info), 46.0f);
    label.color = Rgb(0x4a3442);
    text = &label;
    Button& b = UiButton(scene, panel, name, sprite, {0.5f, 0.0f}, {520, 150}, {0, 150});
    UiPicture(UiPlaced(scene, &b.gameObject(), "Icon", {0.0f, 0.5f}, {100, 100}, {80, 0}), icon);
    UiLabel(UiPlaced(scene, &b.gameObject(), "Label", {0.5f, 0.5f}, {380, 120}, {50, 0}),
            texts.Get(caption), 56.0f);
    button = &b;
    // Init shows one of the two choices; until then only the shop's.
    label.gameObject().SetActive(std::string(name) == "GoToShop");
    // Comparing through std::string tests the characters; two const char pointers would compare
    // addresses. The literal must match the name passed for the shop choice below.
    b.gameObject().SetActive(std::string(name) == "GoToShop");
}

}  // namespace

Window& BuildNotEnoughMoneyWindow(Scene& scene, GameObject& layer) {
    auto& window = layer.AddComponent<NotEnoughMoneyWindow>();
    GameObject* root = &layer;
    // Catches touches over the whole layer, so presses beside the panel do not reach what lies
    // behind.
    UiPicture(UiFill(scene, root, "Backdrop"), "", Rgb(0x120c18, 0.75f), /*catchesTouches=*/true);
    GameObject* panel = UiPlaced(scene, root, "Panel", {0.5f, 0.5f}, {860, 760}, {0, 0});
    UiPicture(panel, "Panel", Vec4(1.0f), /*catchesTouches=*/true).type = ImageType::Sliced;
    UiLabel(UiPlaced(scene, panel, "Title", {0.5f, 1.0f}, {700, 110}, {0, -90}),
            LocalizationTable::Instance().Get("UI_NoMoney_Title"), 66.0f)
        .color = Rgb(0xd0801a);
    UiPicture(UiPlaced(scene, panel, "Gold", {0.5f, 1.0f}, {130, 130}, {0, -220}), "Gold");
    window.btnClose =
        &UiButton(scene, panel, "Close", "Close", {1.0f, 1.0f}, {110, 110}, {-40, -40});
    BuildChoice(scene, panel, "Watch", "UI_NoMoney_Watch", "ButtonGreen", "Ad",
                "UI_NoMoney_BtnWatch", window.txtGoToWatch, window.btnWatch);
    BuildChoice(scene, panel, "GoToShop", "UI_NoMoney_Shop", "ButtonYellow", "Gem",
                "UI_NoMoney_BtnShop", window.txtGoToShop, window.btnGoToShop);
    return window;
}

}  // namespace vm
