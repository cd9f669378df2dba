/*
 * Creates the results screen in code: a StatisticWindow component goes onto the given layer and
 * its pictures, labels and buttons are made as objects below it. During the build, pointers to
 * selected parts are stored in the window's fields, which are the link between this layout and the
 * window's own code. The offer and the run summary both hang on the panel and share
 * window.summary, so the panel has to exist before either is built.
 */
#include "dungeon/StatisticWindowBuilder.h"

#include "dungeon/StatisticWindow.h"
#include "platform/engine/Scene.h"
#include "platform/localization/LocalizationTable.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/UiKit.h"

namespace vm {

namespace {

// The multiply offer: a green button with the turning ray and the ad icon on its left and the
// multiplied gold on its right.
void BuildOffer(Scene& scene, GameObject* panel, StatisticWindow& window) {
    // The CanvasGroup sits on this outer object and not on the button, so a single component spans
    // the button and its contents.
    GameObject* offer = UiPlaced(scene, panel, "Offer", {0.5f, 1.0f}, {760, 180}, {0, -1070});
    window.addPanel = &offer->AddComponent<CanvasGroup>();
    Button& claim =
        UiButton(scene, offer, "Claim2x", "ButtonGreen", {0.5f, 0.5f}, {760, 170}, {0, 0});
    window.btnClaim2x = &claim;
    // Same anchor and offset as the ad icon below, at twice its size. Move both together or the
    // ray is no longer centred on the icon.
    GameObject* ray =
        UiPlaced(scene, &claim.gameObject(), "Ray", {0.0f, 0.5f}, {240, 240}, {120, 0});
    UiPicture(ray, "Rays", Rgb(0xfff3b0, 0.8f));
    window.summary.lineAdd = ray;
    GameObject* icon =
        UiPlaced(scene, &claim.gameObject(), "IconAd", {0.0f, 0.5f}, {120, 120}, {120, 0});
    UiPicture(icon, "Ad");
    window.summary.iconAd = icon;
    UiLabel(UiPlaced(scene, &claim.gameObject(), "Times", {0.5f, 0.5f}, {200, 120}, {-40, 0}),
            "x2+", 60.0f);
    // "0" is a starting text; window.txtGold keeps the label reachable so that the amount can be
    // written later.
    Text& gold =
        UiLabel(UiPlaced(scene, &claim.gameObject(), "Gold", {1.0f, 0.5f}, {260, 120}, {-200, 0}),
                "0", 64.0f);
    gold.color = Rgb(0xfff3b0);
    window.txtGold = &gold;
    UiPicture(UiPlaced(scene, &claim.gameObject(), "GoldIcon", {1.0f, 0.5f}, {90, 90}, {-60, 0}),
              "Gold");
}

}  // namespace

Window& BuildStatisticWindow(Scene& scene, GameObject& layer) {
    const LocalizationTable& texts = LocalizationTable::Instance();
    auto& window = layer.AddComponent<StatisticWindow>();
    GameObject* root = &layer;
    // The backdrop fills the layer and catches touches, so they don't reach what lies behind the
    // window.
    UiPicture(UiFill(scene, root, "Backdrop"), "", Rgb(0x120c18, 0.82f), /*catchesTouches=*/true);
    GameObject* rays = UiPlaced(scene, root, "Rays", {0.5f, 0.5f}, {1500, 1500}, {0, 420});
    UiPicture(rays, "Rays", Rgb(0xffd860, 0.35f));
    window.linesFX = rays;
    GameObject* confetti = UiRect(scene, root, "Confetti");
    confetti->GetComponent<RectTransform>()->SetPointAnchored({0.5f, 1.0f}, {1080, 700}, {0, 0});
    UiPicture(confetti, "Confetti");
    window.confetiFX = confetti;

    GameObject* panel = UiPlaced(scene, root, "Panel", {0.5f, 0.5f}, {920, 1420}, {0, -40});
    UiPicture(panel, "Panel", Vec4(1.0f), /*catchesTouches=*/true).type = ImageType::Sliced;
    UiLabel(UiPlaced(scene, panel, "Title", {0.5f, 1.0f}, {820, 110}, {0, -95}),
            texts.Get("UI_Results_Title"), 76.0f)
        .color = Rgb(0xd0801a);

    // Offsets from the panel's top centre. The middle star stands 30 units higher and is 40 units
    // larger than its neighbours.
    const float starX[] = {-230.0f, 0.0f, 230.0f};
    const float starY[] = {-275.0f, -245.0f, -275.0f};
    for (int i = 0; i < 3; ++i) {
        const float size = i == 1 ? 220.0f : 180.0f;
        GameObject* slot = UiPlaced(scene, panel, "Star" + std::to_string(i + 1), {0.5f, 1.0f},
                                    {size, size}, {starX[i], starY[i]});
        UiPicture(slot, "StarEmpty");
        // The full star is a child filling the empty one's slot, so both keep the same size and
        // hiding the full one leaves the empty one. They are pushed from left to right:
        // starsFull[0] is the left star.
        GameObject* full = UiFill(scene, slot, "Full");
        UiPicture(full, "Star");
        window.starsFull.push_back(full);
    }

    BuildRunSummary(scene, panel, window.summary);
    BuildOffer(scene, panel, window);

    Button& menu =
        UiButton(scene, panel, "MainMenu", "ButtonBlue", {0.5f, 0.0f}, {560, 140}, {0, 120});
    window.btnMainMenu = &menu;
    window.txtOnBtnMainMenu =
        &UiLabel(UiFill(scene, &menu.gameObject(), "Label"), texts.Get("UI_Results_Menu"), 60.0f);
    // The component belongs to the layer's object, so the caller gets a reference and must not
    // delete it.
    return window;
}

}  // namespace vm
