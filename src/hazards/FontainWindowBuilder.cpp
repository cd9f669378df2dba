#include "hazards/FontainWindowBuilder.h"

#include "hazards/FontainWindow.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"
#include "ui/UiGlowPulse.h"
#include "ui/UiKit.h"

namespace vm {

namespace {
const Color kTitleInk = Rgb(0x4a2e1f);
const Color kBodyInk = Rgb(0x6b4a3a);
constexpr Vec2 kOfferSize{620, 150};

// A wide button at the panel's bottom with a caption (and an icon left of it).
Button& OfferButton(Scene& scene, GameObject* panel, const char* name, const char* sprite,
                    float fromBottom) {
    return UiButton(scene, panel, name, sprite, {0.5f, 0.0f}, kOfferSize, {0, fromBottom});
}
GameObject* Caption(Scene& scene, Button& button) {
    return UiFill(scene, &button.gameObject(), "Caption", 12.0f);
}
}  // namespace

Window& BuildFontainWindow(Scene& scene, GameObject& layer) {
    GameObject* root = &layer;
    UiPicture(UiFill(scene, root, "Dim"), "", Color(0.05f, 0.03f, 0.08f, 0.6f),
              /*catchesTouches=*/true);

    GameObject* panel = UiPlaced(scene, root, "Panel", {0.5f, 0.5f}, {880, 1160}, {0, 30});
    UiPicture(panel, "Panel", Vec4(1.0f), true).type = ImageType::Sliced;

    UiLocalizedLabel(UiPlaced(scene, panel, "Title", {0.5f, 1.0f}, {620, 110}, {0, -95}),
                     "UI_Fountain_Title", 64.0f)
        .color = kTitleInk;

    GameObject* glow = UiPlaced(scene, panel, "Glow", {0.5f, 1.0f}, {420, 420}, {0, -330});
    UiPicture(glow, "Glow", Rgb(0x4cc3ff));
    glow->AddComponent<UiGlowPulse>().Play();
    UiPicture(UiPlaced(scene, panel, "Heart", {0.5f, 1.0f}, {230, 230}, {0, -330}), "Heart");

    Text& info =
        UiLocalizedLabel(UiPlaced(scene, panel, "Info", {0.5f, 1.0f}, {760, 150}, {0, -590}),
                         "UI_Fountain_Info", 44.0f);
    info.color = kBodyInk;
    info.settings.bold = false;

    // Free and advertisement heals share a place: the window shows exactly one of them.
    Button& free = OfferButton(scene, panel, "btnFreeHeal", "ButtonGreen", 370);
    UiLocalizedLabel(Caption(scene, free), "Free", 60.0f);
    Button& watch = OfferButton(scene, panel, "btnWatchForHeal", "ButtonBlue", 370);
    UiPicture(UiPlaced(scene, &watch.gameObject(), "AdIcon", {0.0f, 0.5f}, {96, 96}, {80, 4}),
              "Ad");
    UiLocalizedLabel(Caption(scene, watch), "Watch", 60.0f);
    watch.gameObject().SetActive(false);

    Button& buy = OfferButton(scene, panel, "btnBuyForHeal", "ButtonYellow", 180);
    UiLabel(Caption(scene, buy),
            std::to_string(int(FontainWindow::kGemPrice)) + " <sprite name=\"Gem\">", 60.0f);

    Button& close =
        UiButton(scene, panel, "btnClose", "Close", {1.0f, 1.0f}, {120, 120}, {-30, -30});
    close.GetComponent<Image>()->type = ImageType::Simple;

    // The window's handlers play the press animation themselves.
    for (Button* b : {&free, &watch, &buy, &close}) b->onClick.RemoveAllListeners();
    // Last, so that its Awake finds the buttons by name and listens to them.
    return layer.AddComponent<FontainWindow>();
}

}  // namespace vm
