/*
 * Builds the hero screen's object tree in code and hands each part the window or its equipment
 * view needs to their fields. BuildStatsWindow lays out backdrop, dim, two views, a touch-catching
 * shade and the tabs, in that order, because later children draw over earlier ones. Stat rows are
 * not made here: the window gets a makeRow function and calls it when it knows the stats. Many
 * labels and pictures start empty, as their content depends on the stat or item shown.
 */
#include "progression/StatsWindowBuilder.h"

#include "platform/engine/Scene.h"
#include "platform/localization/LocalizationTable.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/InventoryUIItem.h"
#include "progression/InventoryView.h"
#include "progression/StatUIItem.h"
#include "progression/StatsWindow.h"
#include "ui/UiKit.h"

namespace vm {

namespace {

constexpr Vec2 kViewSize{1040, 1330};
constexpr float kViewTop = -340.0f;
constexpr Color kInk = Rgb(0x4a3442);      // text on the light panels
constexpr Color kInkSoft = Rgb(0x7a6070);  // their second line

Text& LeftLabel(GameObject* o, const std::string& text, float size) {
    Text& label = UiLabel(o, text, size);
    label.settings.alignment = TextAnchor::MiddleLeft;
    return label;
}

// A cover over the whole row: a tinted panel that takes the row's touches.
GameObject* Cover(Scene& scene, GameObject* row, const char* name, Color colour) {
    // Starts hidden and fills the row, so while it is shown the upgrade button underneath cannot
    // be pressed.
    GameObject* cover = UiFill(scene, row, name);
    UiPicture(cover, "PanelDark", colour, /*catchesTouches=*/true).type = ImageType::Sliced;
    cover->SetActive(false);
    return cover;
}

StatUIItem& BuildStatRow(Scene& scene, GameObject* list) {
    // The position is a placeholder, since InitWindow sets y from the row's index. At 170 high
    // with the window's default step of 185, neighbouring rows keep a gap of 15.
    GameObject* o = UiPlaced(scene, list, "StatRow", {0.5f, 1.0f}, {1000, 170}, {0, 0});
    UiPicture(o, "PanelDark").type = ImageType::Sliced;
    auto& row = o->AddComponent<StatUIItem>();
    row.iconStat = &UiPicture(UiPlaced(scene, o, "Icon", {0.0f, 0.5f}, {110, 110}, {85, 12}), "");
    row.lvlStat = &UiLabel(UiPlaced(scene, o, "Level", {0.0f, 0.0f}, {160, 40}, {85, 26}), "", 30);
    row.nameStat =
        &LeftLabel(UiPlaced(scene, o, "Name", {0.0f, 1.0f}, {430, 60}, {385, -42}), "", 44.0f);

    Text& info =
        LeftLabel(UiPlaced(scene, o, "Info", {0.0f, 1.0f}, {430, 80}, {385, -112}), "", 30.0f);
    info.settings.bold = false;
    info.color = Rgb(0xd8c8e8);
    row.disStat = &info;
    row.valueTxt =
        &UiLabel(UiPlaced(scene, o, "Value", {1.0f, 0.5f}, {240, 80}, {-380, 0}), "", 36.0f);

    // Measured from the row's right edge, the button spans -250 to -20 and the value label before
    // it -500 to -260, which leaves 10 between them.
    Button& up = UiButton(scene, o, "Upgrade", "ButtonGreen", {1.0f, 0.5f}, {230, 130}, {-135, 0});
    row.btnUpgrade = &up;
    GameObject* cost = UiFill(scene, &up.gameObject(), "CostPanel", 8.0f);
    row.costPanel = cost;
    row.costStat = &UiLabel(cost, "", 38.0f);
    // Made before the covers, so a cover that is switched on also hides the finger.
    GameObject* hand = UiPlaced(scene, o, "Finger", {1.0f, 0.0f}, {120, 120}, {-70, 0});
    UiPicture(hand, "Finger");
    hand->SetActive(false);
    row.finger = hand;

    // The three covers are stacked in the order they are made: lock, then block, then tutorial
    // dimming on top. The block cover is fully opaque and hides even the lock text, while the
    // tutorial one lets the row show through.
    GameObject* lock = Cover(scene, o, "LockPanel", Rgb(0x2a2033, 0.96f));
    UiPicture(UiPlaced(scene, lock, "Lock", {0.0f, 0.5f}, {100, 100}, {85, 0}), "Lock");
    row.txtBlock = &UiLabel(UiFill(scene, lock, "Reach", 20.0f), "", 44.0f);
    row.lockPanel = lock;
    GameObject* block = Cover(scene, o, "BlockPanel", Rgb(0x161019, 1.0f));
    UiLabel(UiFill(scene, block, "Unknown"), "?", 80.0f).color = Rgb(0x5a4a66);
    row.blockPanel = block;
    row.tutorPanel = Cover(scene, o, "TutorPanel", Rgb(0x000000, 0.6f));
    return row;
}

InventoryUIItem& BuildSlot(Scene& scene, GameObject* view, ItemInventoryType type, float x) {
    Button& b = UiButton(scene, view, "Slot_" + std::string(EnumName(type)), "PanelDark",
                         {0.5f, 1.0f}, {210, 210}, {x, -700});
    // The slot component sits on the button's own object, so the slot and its touch area are one
    // thing.
    auto& slot = b.gameObject().AddComponent<InventoryUIItem>();
    slot.itemInventoryType = type;
    slot.btnItem = &b;
    // The empty picture lies under the item icon and has a wider margin, 30 against 24, so the
    // icon's area covers it completely.
    GameObject* empty = UiFill(scene, &b.gameObject(), "Empty", 30.0f);
    UiPicture(empty, "ui/items/empty");
    slot.emptyIcon = empty;
    slot.iconItem = &UiPicture(UiFill(scene, &b.gameObject(), "Icon", 24.0f), "");
    GameObject* badge =
        UiPlaced(scene, &b.gameObject(), "Badge", {1.0f, 1.0f}, {56, 56}, {-16, -16});
    UiPicture(badge, "BadgeDot");
    slot.mensen = badge;
    return slot;
}

void BuildEquipmentView(Scene& scene, GameObject* view, InventoryView& inv) {
    // Rays and hero share the same centre; the rays come first so that they stay behind the hero.
    GameObject* rays = UiPlaced(scene, view, "Rays", {0.5f, 1.0f}, {760, 760}, {0, -320});
    UiPicture(rays, "Rays", Rgb(0xffd860, 0.3f));
    inv.lineR_BG = rays;
    GameObject* hero = UiPlaced(scene, view, "HeroPreview", {0.5f, 1.0f}, {560, 560}, {0, -320});
    inv.preview = &hero->AddComponent<RawImage>();
    // The preview is only a picture, so it must not take touches meant for other controls.
    inv.preview->raycastTarget = false;
    const ItemInventoryType kinds[] = {ItemInventoryType::Boots, ItemInventoryType::Armor,
                                       ItemInventoryType::Sword};
    // The centres come out at x -250, 0 and 250; slots 210 wide leave 40 between them. The order
    // of kinds is also the order of uiItems.
    for (int i = 0; i < 3; ++i)
        inv.uiItems.push_back(&BuildSlot(scene, view, kinds[i], -250.0f + 250.0f * float(i)));

    // The panel spans y -825 to -1295 in the view. The slots above end at -805, which leaves 20,
    // and the view ends at -1330, which leaves 35.
    GameObject* details = UiPlaced(scene, view, "Details", {0.5f, 1.0f}, {1000, 470}, {0, -1060});
    UiPicture(details, "Panel").type = ImageType::Sliced;
    inv.icon =
        &UiPicture(UiPlaced(scene, details, "Icon", {0.0f, 1.0f}, {150, 150}, {110, -110}), "");
    inv.titleItem = &LeftLabel(
        UiPlaced(scene, details, "Title", {0.0f, 1.0f}, {560, 70}, {480, -60}), "", 52.0f);
    inv.titleItem->color = kInk;
    Text& info = LeftLabel(UiPlaced(scene, details, "Info", {0.0f, 1.0f}, {560, 60}, {480, -125}),
                           "", 34.0f);
    info.color = kInkSoft;
    inv.descritionItem = &info;
    inv.currentValue = &UiLabel(
        UiPlaced(scene, details, "Current", {0.0f, 1.0f}, {200, 70}, {300, -215}), "", 48.0f);
    inv.currentValue->color = kInk;
    UiPicture(UiPlaced(scene, details, "Arrow", {0.0f, 1.0f}, {70, 70}, {440, -215}), "Arrow");
    Text& next =
        UiLabel(UiPlaced(scene, details, "Next", {0.0f, 1.0f}, {200, 70}, {580, -215}), "", 48.0f);
    next.color = Rgb(0x5fd35f);
    inv.nextValue = &next;
    // Both cost lines are measured from the panel's bottom left: the icon ends at x 115 and its
    // label starts at 125. The scroll line lies 80 above the gold line.
    UiPicture(UiPlaced(scene, details, "ScrollIcon", {0.0f, 0.0f}, {70, 70}, {80, 140}), "Scroll");
    inv.costTxtScroll = &LeftLabel(
        UiPlaced(scene, details, "CostScroll", {0.0f, 0.0f}, {260, 70}, {255, 140}), "", 42.0f);
    UiPicture(UiPlaced(scene, details, "GoldIcon", {0.0f, 0.0f}, {70, 70}, {80, 60}), "Gold");
    inv.costTxtCoin = &LeftLabel(
        UiPlaced(scene, details, "CostGold", {0.0f, 0.0f}, {260, 70}, {255, 60}), "", 42.0f);
    // The button exactly fills this holder, and the view gets both, the holder as upgradeParent
    // and the button as btnUpgrade.
    GameObject* buttonPlace =
        UiPlaced(scene, details, "UpgradePlace", {1.0f, 0.0f}, {360, 150}, {-210, 100});
    Button& up =
        UiButton(scene, buttonPlace, "Upgrade", "ButtonGreen", {0.5f, 0.5f}, {360, 150}, {0, 0});
    inv.btnUpgrade = &up;
    inv.upgradeParent = buttonPlace;
    inv.txtOnBtn = &UiLabel(UiFill(scene, &up.gameObject(), "Label"), "", 54.0f);
    // A child of the button, so it follows the button and disappears along with it.
    GameObject* hand =
        UiPlaced(scene, &up.gameObject(), "Finger", {0.5f, 0.0f}, {120, 120}, {40, -50});
    UiPicture(hand, "Finger");
    hand->SetActive(false);
    inv.finger_1 = hand;
}

Button& BuildTab(Scene& scene, GameObject* root, const char* name, const char* key, float x) {
    // With a width of 470 and centres at -250 and 250, the tabs leave 30 between them. Their lower
    // edge is at -327.5, just above the views' top at -340.
    Button& tab = UiButton(scene, root, name, "Tab", {0.5f, 1.0f}, {470, 115}, {x, -270});
    // Light on both looks of the tab (the chosen one and the other).
    UiLabel(UiFill(scene, &tab.gameObject(), "Label"), LocalizationTable::Instance().Get(key),
            50.0f)
        .color = Rgb(0xfff4e0);
    return tab;
}

}  // namespace

Window& BuildStatsWindow(Scene& scene, GameObject& layer) {
    auto& window = layer.AddComponent<StatsWindow>();
    GameObject* root = &layer;
    // Catches touches, so a press on an empty part of the screen does not reach what lies behind
    // the window.
    UiPicture(UiFill(scene, root, "Backdrop"), "", Rgb(0x1e1724), /*catchesTouches=*/true);
    // A dim behind the content (the tutorial's steps show it; it takes no touch).
    GameObject* dim = UiFill(scene, root, "ShadowTutor_1");
    UiPicture(dim, "", Rgb(0x000000, 0.45f));
    dim->SetActive(false);
    window.shadowBGTutor_1 = dim;

    // The position is the view's centre: -340 minus half of 1330 gives -1005, which puts the upper
    // edge at kViewTop. The equipment view uses the same numbers, so the two cover the same area.
    GameObject* stats = UiPlaced(scene, root, "ViewStats", {0.5f, 1.0f}, kViewSize,
                                 {0, kViewTop - kViewSize.y * 0.5f});
    window.viewStats = &stats->AddComponent<CanvasGroup>();
    GameObject* list = UiFill(scene, stats, "List");
    // The function outlives this call: it holds the scene by reference and the list by pointer, so
    // both must still exist when the window makes its rows.
    window.makeRow = [&scene, list]() -> StatUIItem& { return BuildStatRow(scene, list); };

    GameObject* items = UiPlaced(scene, root, "ViewInventory", {0.5f, 1.0f}, kViewSize,
                                 {0, kViewTop - kViewSize.y * 0.5f});
    window.viewInventory = &items->AddComponent<CanvasGroup>();
    auto& inv = items->AddComponent<InventoryView>();
    // The same dim object as the window's, so a change made through either field shows in both.
    inv.shadowBGTutor_1 = dim;
    BuildEquipmentView(scene, items, inv);
    window.inventoryView = &inv;

    // Over the views, under the tabs: the first equipment step points at the equipment tab.
    GameObject* shadow = UiFill(scene, root, "ShadowTutor");
    // Unlike the first dim, this one takes touches: while it is shown the views cannot be used,
    // but the tabs, made later, can.
    UiPicture(shadow, "", Rgb(0x000000, 0.55f), /*catchesTouches=*/true);
    shadow->SetActive(false);
    window.shadowBGTutor = shadow;

    window.btnStats = &BuildTab(scene, root, "TabStats", "UI_Stats_TabStats", -250.0f);
    Button& equipment = BuildTab(scene, root, "TabInventory", "UI_Stats_TabItems", 250.0f);
    window.btnInventory = &equipment;
    GameObject* badge =
        UiPlaced(scene, &equipment.gameObject(), "Badge", {1.0f, 1.0f}, {56, 56}, {-20, -16});
    UiPicture(badge, "BadgeDot");
    inv.mensen = badge;
    // Hangs on the equipment tab, so the window's sideways finger movement is relative to that
    // tab.
    GameObject* hand =
        UiPlaced(scene, &equipment.gameObject(), "Finger", {0.5f, 0.0f}, {130, 130}, {60, -60});
    UiPicture(hand, "Finger");
    hand->SetActive(false);
    window.finger_1 = hand;
    return window;
}

}  // namespace vm
