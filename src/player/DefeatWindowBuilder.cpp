/*
 * Builds the widgets of the defeat window under the given layer and stores references to them in
 * the DefeatWindow component. Nothing here decides what is visible: InitWindow hides the offers
 * and the menu button at each showing, and ShowBtns brings back the ones that apply. The listeners
 * are added in DefeatWindow::Start, which passes over a null button, so the references must be set
 * before Start runs.
 */
#include "player/DefeatWindowBuilder.h"

#include "platform/engine/Scene.h"
#include "platform/localization/LocalizationTable.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/DefeatWindow.h"
#include "ui/UiKit.h"

namespace vm {

namespace {

// Measured down from the panel's top edge, so in a panel 1420 high it lies 350 above the bottom.
// Both offers use this place, which works because ShowBtns reveals one or the other.
constexpr float kOfferY = -1070.0f;  // the respawn offers, below the summary

void BuildAdOffer(Scene& scene, GameObject* panel, DefeatWindow& window) {
    GameObject* offer = UiPlaced(scene, panel, "AdPanel", {0.5f, 1.0f}, {700, 170}, {0, kOfferY});
    // The group lets the window fade the whole offer and switch its input as one, picture, label
    // and icon included.
    window.adPanel = &offer->AddComponent<CanvasGroup>();
    Button& respawn =
        UiButton(scene, offer, "RespawnAds", "ButtonGreen", {0.5f, 0.5f}, {700, 170}, {0, 0});
    window.btnRespawnAds = &respawn;
    // Shares its centre point with the icon below and is twice as wide, so the rays stand out
    // around it. Both go to the summary, whose pulse ShowBtns starts for this offer.
    GameObject* ray =
        UiPlaced(scene, &respawn.gameObject(), "Ray", {0.0f, 0.5f}, {240, 240}, {110, 0});
    UiPicture(ray, "Rays", Rgb(0xfff3b0, 0.8f));
    window.summary.lineAdd = ray;
    GameObject* icon =
        UiPlaced(scene, &respawn.gameObject(), "IconAd", {0.0f, 0.5f}, {120, 120}, {110, 0});
    UiPicture(icon, "Ad");
    window.summary.iconAd = icon;
    UiLabel(UiPlaced(scene, &respawn.gameObject(), "Label", {0.5f, 0.5f}, {440, 120}, {90, 0}),
            LocalizationTable::Instance().Get("UI_Defeat_Ad"), 58.0f);
}

// Hangs directly under the panel and not under AdPanel, whose group is transparent and takes no
// input while the free offer shows.
void BuildFreeRespawn(Scene& scene, GameObject* panel, DefeatWindow& window) {
    Button& free = UiButton(scene, panel, "RespawnFree", "ButtonGreen", {0.5f, 1.0f}, {700, 170},
                            {0, kOfferY});
    window.btnRespawnFree = &free;
    UiLabel(UiPlaced(scene, &free.gameObject(), "Label", {0.5f, 0.5f}, {480, 120}, {-80, 0}),
            LocalizationTable::Instance().Get("UI_Defeat_Free"), 58.0f);
    // The text is a first value: ShowBtns writes the real count whenever it shows this offer.
    Text& counter =
        UiLabel(UiPlaced(scene, &free.gameObject(), "Counter", {1.0f, 0.5f}, {180, 110}, {-110, 0}),
                "3/3", 60.0f);
    counter.color = Rgb(0xfff3b0);
    window.txtRespawnBtn = &counter;
    // As a child of the button it disappears with it. ShowBtns moves it 50 units right and up and
    // back again to point at the button.
    GameObject* hand =
        UiPlaced(scene, &free.gameObject(), "Finger", {1.0f, 0.0f}, {140, 140}, {-40, -30});
    UiPicture(hand, "Finger");
    window.finger = hand;
}

}  // namespace

Window& BuildDefeatWindow(Scene& scene, GameObject& layer) {
    const LocalizationTable& texts = LocalizationTable::Instance();
    // The component sits on the layer itself, so showing or hiding the window concerns the whole
    // layer, backdrop included.
    auto& window = layer.AddComponent<DefeatWindow>();
    GameObject* root = &layer;
    // Catches touches so that a press beside the panel does not reach what lies beneath.
    UiPicture(UiFill(scene, root, "Backdrop"), "", Rgb(0x1a0a10, 0.85f), /*catchesTouches=*/true);
    GameObject* panel = UiPlaced(scene, root, "Panel", {0.5f, 0.5f}, {920, 1420}, {0, -40});
    UiPicture(panel, "Panel", Vec4(1.0f), /*catchesTouches=*/true).type = ImageType::Sliced;
    UiLabel(UiPlaced(scene, panel, "Title", {0.5f, 1.0f}, {820, 110}, {0, -95}),
            texts.Get("UI_Defeat_Title"), 76.0f)
        .color = Rgb(0xff6b5a);
    UiPicture(UiPlaced(scene, panel, "Skull", {0.5f, 1.0f}, {200, 200}, {0, -260}), "Heart",
              Rgb(0x8a6a78));

    // Must work on the same summary that BuildAdOffer adds its rays and icon to, as the window
    // runs both through it.
    BuildRunSummary(scene, panel, window.summary);
    BuildAdOffer(scene, panel, window);
    BuildFreeRespawn(scene, panel, window);

    Button& leave =
        UiButton(scene, panel, "Leave", "ButtonGray", {0.5f, 0.0f}, {560, 140}, {0, 120});
    window.btnClaim = &leave;
    // The caption is kept apart from the button because this button has no group: FadeInLeave
    // fades its picture and its caption separately.
    window.txtClaimtBtn =
        &UiLabel(UiFill(scene, &leave.gameObject(), "Label"), texts.Get("UI_Defeat_Menu"), 60.0f);
    return window;
}

}  // namespace vm
