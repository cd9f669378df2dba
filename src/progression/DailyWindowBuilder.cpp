/*
 * Builds the daily quests screen in code: backdrop, hidden shadow, timer and rows, all under the
 * given layer. BuildDailyWindow adds the DailyWindow component first, then stores in it pointers
 * to the objects it creates. BuildRow makes one row and fills the pointers of its QuestUiItem in
 * the same way. Rows are created at a zero offset; their intended heights go into slotY, in the
 * same order as items.
 */
#include "progression/DailyWindowBuilder.h"

#include "platform/engine/Scene.h"
#include "platform/localization/LocalizationTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/DailyWindow.h"
#include "progression/QuestUiItem.h"
#include "ui/UiKit.h"

namespace vm {

namespace {

constexpr int kRows = 5;
constexpr float kFirstY = -440.0f;  // the all-daily row's centre
// Quest rows are 200 high, so a step of 218 leaves a gap of 18 between neighbours.
constexpr float kRowStep = 218.0f;

Text& LeftLabel(GameObject* o, const std::string& text, float size) {
    Text& label = UiLabel(o, text, size);
    label.settings.alignment = TextAnchor::MiddleLeft;
    return label;
}

Button& LabelledButton(Scene& scene, GameObject* row, const char* name, const char* sprite,
                       const char* key, Vec2 position) {
    Button& b = UiButton(scene, row, name, sprite, {1.0f, 0.5f}, {220, 110}, position);
    UiLabel(UiFill(scene, &b.gameObject(), "Label"), LocalizationTable::Instance().Get(key), 46);
    return b;
}

QuestUiItem& BuildRow(Scene& scene, GameObject* root, bool allDaily) {
    const Vec2 size{1000, allDaily ? 240.0f : 200.0f};
    GameObject* o =
        UiPlaced(scene, root, allDaily ? "AllDailyRow" : "QuestRow", {0.5f, 1.0f}, size, {0, 0});
    UiPicture(o, "PanelDark", allDaily ? Rgb(0xc8b8ff) : Vec4(1.0f)).type = ImageType::Sliced;
    auto& row = o->AddComponent<QuestUiItem>();
    row.iconQuest = &UiPicture(UiPlaced(scene, o, "Icon", {0.0f, 0.5f}, {120, 120}, {90, 0}), "");
    row.txtNameQuest =
        &LeftLabel(UiPlaced(scene, o, "Title", {0.0f, 1.0f}, {480, 60}, {410, -45}), "", 44.0f);
    Text& info =
        LeftLabel(UiPlaced(scene, o, "Info", {0.0f, 1.0f}, {480, 90}, {410, -115}), "", 34.0f);
    info.settings.bold = false;
    info.color = Rgb(0xd8c8e8);
    row.txtDiscription = &info;
    row.txtReward =
        &UiLabel(UiPlaced(scene, o, "Reward", {1.0f, 1.0f}, {230, 60}, {-135, -40}), "", 40.0f);

    // Claim, Go and the claimed plate are all placed here, one over another, so a row reads
    // properly only with one of them active.
    const Vec2 buttonAt{-135, -25};
    row.claimBtn = &LabelledButton(scene, o, "Claim", "ButtonGreen", "CLAIM", buttonAt);
    // progressBar and gift are set only on the all-daily row, goBtn only on quest rows; code that
    // walks over the rows must allow for this.
    if (allDaily) {
        GameObject* bar = UiPlaced(scene, o, "Progress", {0.0f, 0.0f}, {470, 44}, {405, 45});
        UiPicture(bar, "BarBack").type = ImageType::Sliced;
        GameObject* fill = UiRect(scene, bar, "Fill");
        auto& fillRect = *fill->GetComponent<RectTransform>();
        fillRect.Stretch({5, 5}, {5, 5});
        UiPicture(fill, "BarFill", Rgb(0xffc83d)).type = ImageType::Sliced;
        auto& slider = bar->AddComponent<Slider>();
        // The bar only displays progress, so the player must not be able to drag it.
        slider.interactable = false;
        slider.fillRect = &fillRect;
        row.progressBar = &slider;
        GameObject* gift = UiPlaced(scene, o, "Gift", {1.0f, 0.5f}, {120, 120}, {-330, 10});
        UiPicture(gift, "Gift");
        row.gift = gift;
    } else {
        row.goBtn = &LabelledButton(scene, o, "Go", "ButtonBlue", "GO", buttonAt);
    }
    // At 240 by 130 the plate is larger than the 220 by 110 buttons at the same spot, and it
    // catches touches meant for them.
    GameObject* claimed = UiPlaced(scene, o, "Claimed", {1.0f, 0.5f}, {240, 130}, buttonAt);
    UiPicture(claimed, "PanelDark", Rgb(0x2f5a32), /*catchesTouches=*/true).type =
        ImageType::Sliced;
    UiPicture(UiPlaced(scene, claimed, "Check", {0.0f, 0.5f}, {70, 70}, {50, 0}), "Check");
    UiLabel(UiPlaced(scene, claimed, "Label", {1.0f, 0.5f}, {150, 100}, {-80, 0}),
            LocalizationTable::Instance().Get("UI_Daily_Claimed"), 40);
    claimed->SetActive(false);
    row.claimedObj = claimed;
    GameObject* hand = UiPlaced(scene, o, "Finger", {1.0f, 0.0f}, {120, 120}, {-40, 0});
    UiPicture(hand, "Finger");
    hand->SetActive(false);
    row.finger = hand;
    // Covers the whole row, so activating it both dims the row and takes the presses meant for its
    // buttons.
    GameObject* block = UiFill(scene, o, "Block");
    UiPicture(block, "PanelDark", Rgb(0x000000, 0.6f), /*catchesTouches=*/true).type =
        ImageType::Sliced;
    block->SetActive(false);
    row.blockPanel = block;
    return row;
}

}  // namespace

Window& BuildDailyWindow(Scene& scene, GameObject& layer) {
    auto& window = layer.AddComponent<DailyWindow>();
    GameObject* root = &layer;
    UiPicture(UiFill(scene, root, "Backdrop"), "", Rgb(0x1e1724), /*catchesTouches=*/true);
    GameObject* shadow = UiFill(scene, root, "BlockShadow");
    UiPicture(shadow, "", Rgb(0x000000, 0.35f));
    shadow->SetActive(false);
    window.blockShadow = shadow;
    window.txtTimer =
        &UiLabel(UiPlaced(scene, root, "Timer", {0.5f, 1.0f}, {900, 80}, {0, -265}), "", 46.0f);
    for (int i = 0; i < kRows; ++i) {
        window.items.push_back(&BuildRow(scene, root, i == 0));
        // The extra 20 is half the height difference between the 240 high first row and the 200
        // high others, which keeps the gap at 18. The slots come out at -440, -678, -896, -1114
        // and -1332.
        window.slotY.push_back(i == 0 ? kFirstY : kFirstY - 20.0f - kRowStep * float(i));
    }
    return window;
}

}  // namespace vm
