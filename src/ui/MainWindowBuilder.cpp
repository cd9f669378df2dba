/*
 * Builds the home screen's object tree under one layer, on a 1080 by 1920 canvas, and wires the
 * parts into MainWindow and its panels. BuildMainWindow calls a helper for each large part; the
 * helper creates the objects, adds the component, fills its references and returns it for the
 * window to keep. Siblings are created from back to front, so the order of creation decides what
 * covers what. Parts that appear later, such as locks, fingers, badges and the quit dialog, are
 * created here already hidden, ready to be switched on.
 */
#include "ui/MainWindowBuilder.h"

#include "dungeon/LevelUIItem.h"
#include "dungeon/ManagerDung.h"
#include "dungeon/MapLevels.h"
#include "dungeon/StatisticUIItem.h"
#include "platform/engine/Scene.h"
#include "platform/services/device/Device.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"
#include "ui/MainWindow.h"
#include "ui/UiKit.h"

#include <string>

namespace vm {
namespace {

// The two bar heights also fix the map's viewport: 1920 - 200 - 230 leaves 1490 units. Level
// positions are computed from that height, so changing a bar moves the map's layout with it.
constexpr float kTopBar = 200.0f;
constexpr float kBottomBar = 230.0f;
constexpr float kMapView = 1920.0f - kTopBar - kBottomBar;
constexpr float kLevelButton = 150.0f;
constexpr Vec4 kInk{0.23f, 0.16f, 0.13f, 1.0f};

// Hides by group rather than by deactivating the object: it stays active but is transparent, takes
// no input and lets touches through to whatever lies beneath. Showing it again means setting the
// three fields back together.
CanvasGroup& HiddenGroup(GameObject* o) {
    auto& group = o->AddComponent<CanvasGroup>();
    group.alpha = 0.0f;
    group.interactable = false;
    group.blocksRaycasts = false;
    return group;
}

// Creates one map button and fills the references its LevelUIItem works with. The children go from
// back to front: glow, face, light, number, stars, lock, hero marker, so the lock picture covers
// the number and the stars of a closed level.
LevelUIItem& BuildLevelButton(Scene& scene, GameObject* content, int lvl) {
    const Vec2 centre = MapLayout::ButtonCentre(lvl, kMapView);
    GameObject* o = UiPlaced(scene, content, "Level_" + std::to_string(lvl), {0.5f, 1.0f},
                             Vec2(kLevelButton), centre);
    auto& item = o->AddComponent<LevelUIItem>();
    GameObject* glow = UiFill(scene, o, "Glow", -25.0f);
    item.glow = &UiPicture(glow, "Glow", Vec4(1.0f, 0.85f, 0.4f, 0.9f));
    glow->SetActive(false);
    // Each fifth level gets the boss picture: 5, 10, 15 and so on.
    const bool boss = lvl % 5 == 0;
    GameObject* face = UiFill(scene, o, "Face");
    Image& back = UiPicture(face, boss ? "LevelButtonBoss" : "LevelButtonPassed", Vec4(1.0f), true);
    auto& button = face->AddComponent<Button>();
    button.targetGraphic = &back;
    item.btn = &button;
    GameObject* light = UiFill(scene, o, "Light");
    item.lightItem = &UiPicture(light, "LevelButtonNext");
    light->SetActive(false);
    Text& number = UiLabel(UiFill(scene, o, "Number", 10.0f), std::to_string(lvl), 56.0f);
    number.color = kInk;
    item.numberTxt = &number;
    // Three stars along the button's bottom edge at x = -44, 0 and 44. The middle one sits at y =
    // 4 and the outer two at 12, which gives a shallow arc.
    for (int s = 0; s < 3; ++s) {
        GameObject* star = UiPlaced(scene, o, "Star" + std::to_string(s), {0.5f, 0.0f}, {44, 44},
                                    {float(s - 1) * 44.0f, s == 1 ? 4.0f : 12.0f});
        item.stars.emplace_back(&UiPicture(star, "Star"));
    }
    GameObject* block = UiFill(scene, o, "Block");
    item.blockPanel = &UiPicture(block, "LevelButtonLocked");
    // Each button carries its own hero marker, 160 units above its centre and hidden, so showing
    // the hero on a level needs no position to be computed.
    GameObject* marker = UiPlaced(scene, o, "Marker", {0.5f, 0.5f}, {90, 90}, {0, 160});
    UiPicture(marker, "LevelMarker");
    item.galIcon = marker->GetComponent<RectTransform>();
    marker->SetActive(false);
    return item;
}

// The touch-catching background lies behind the viewport and fills the whole window, also under
// the bars, while the scrolled buttons are clipped to the space between the bars.
MapLevels& BuildMap(Scene& scene, GameObject* root) {
    GameObject* mapObject = UiFill(scene, root, "Map");
    auto& map = mapObject->AddComponent<MapLevels>();
    map.mapWindow = &mapObject->AddComponent<CanvasGroup>();
    UiPicture(mapObject, "MapBackground", Vec4(1.0f), /*catchesTouches=*/true);
    GameObject* view = UiRect(scene, mapObject, "Viewport");
    // The insets are bottom 230 and top 200, the same values kMapView subtracts. If they differed,
    // the button positions and the scroll range would no longer fit the visible area.
    view->GetComponent<RectTransform>()->Stretch({0.0f, kBottomBar}, {0.0f, kTopBar});
    view->AddComponent<RectMask2D>();
    auto& scroll = view->AddComponent<ScrollView>();
    GameObject* content = UiRect(scene, view, "Content");
    auto& rect = *content->GetComponent<RectTransform>();
    // With both anchors on one point, sizeDelta is the content's real size. The pivot is at the
    // top centre, so a larger anchoredPosition.y moves the content up and uncovers its lower part;
    // the map starts focused on level 1.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1.0f};
    rect.sizeDelta = {1080.0f, MapLayout::ContentHeight(kMapView)};
    rect.anchoredPosition = {MapLayout::kContentX, MapLayout::FocusY(1)};
    scroll.content = &rect;
    map.scroll = &rect;
    // Levels count from 1 and the list from 0, so level n is at index n - 1. Code that looks
    // buttons up by index relies on this order.
    for (int lvl = 1; lvl <= ManagerDung::kMaxLvl; ++lvl)
        map.levelUIItems.emplace_back(&BuildLevelButton(scene, content, lvl));
    // Index 1 is level 2. The finger is a child of that button, so it scrolls along with the map.
    // The index needs kMaxLvl to be at least 2.
    if (LevelUIItem* second = map.levelUIItems[1].Get()) {
        GameObject* finger =
            UiPlaced(scene, &second->gameObject(), "Finger", {0.5f, 0.5f}, {130, 130}, {70, 100});
        UiPicture(finger, "Finger");
        map.finger = finger->GetComponent<RectTransform>();
        finger->SetActive(false);
    }
    return map;
}

// Shared by the gold and gem counters. The position is measured from the middle of the parent's
// right edge, so a negative x moves the counter inwards.
PanelRes& BuildCounter(Scene& scene, GameObject* parent, const char* name, ResourceType kind,
                       Vec2 position) {
    GameObject* o = UiPlaced(scene, parent, name, {1.0f, 0.5f}, {250, 90}, position);
    UiPicture(o, "PanelDark").type = ImageType::Sliced;
    auto& counter = o->AddComponent<PanelRes>();
    counter.resourceType = kind;
    counter.iconRes =
        &UiPicture(UiPlaced(scene, o, "Icon", {0.0f, 0.5f}, {70, 70}, {45, 0}), "Gold");
    Text& value =
        UiLabel(UiPlaced(scene, o, "Value", {0.0f, 0.5f}, {160, 80}, {160, 0}), "0", 44.0f);
    counter.txtValue = &value;
    return counter;
}

// Takes the window as well because the gem counter belongs to MainWindow, which shows it for the
// shop tab, while the gold counter belongs to the panel.
PanelUp& BuildPanelUp(Scene& scene, GameObject* root, MainWindow& window) {
    GameObject* bar =
        UiPlaced(scene, root, "PanelUp", {0.5f, 1.0f}, {1080, kTopBar}, {0, -kTopBar / 2});
    UiPicture(bar, "Panel", Vec4(1.0f), true).type = ImageType::Sliced;
    auto& panel = bar->AddComponent<PanelUp>();
    panel.iconActiveMenu = &UiPicture(
        UiPlaced(scene, bar, "Icon", {0.0f, 0.5f}, {120, 120}, {95, 0}), "Window_MainWindow");
    // Beside the tab's icon, left-aligned: the shop's gem counter sits where a centred title
    // would end.
    Text& title =
        UiLabel(UiPlaced(scene, bar, "Title", {0.0f, 0.5f}, {620, 100}, {480, 0}), "", 60.0f);
    title.color = kInk;
    title.settings.alignment = TextAnchor::MiddleLeft;
    panel.txtLevel = &title;
    panel.btnSetting =
        &UiButton(scene, bar, "Settings", "ButtonBlue", {1.0f, 0.5f}, {130, 130}, {-95, 0});
    UiPicture(UiFill(scene, &panel.btnSetting->gameObject(), "Gear", 18.0f), "Gear");
    // Measured from the right edge, gold spans -280 to -30 and the settings button -160 to -30, so
    // the two share a corner and are meant to show in turn. Gems span -545 to -295 and stay clear
    // of gold.
    panel.panelGold = &BuildCounter(scene, bar, "Gold", ResourceType::Gold, {-155, 0});
    window.panelGem = &BuildCounter(scene, bar, "Gems", ResourceType::Gem, {-420, 0});
    window.panelGem->gameObject().SetActive(false);
    // An empty object that marks where the hidden bar goes. It has the bar's parent and anchor, so
    // the two anchored positions can be compared directly. At y = 200 the 200-unit bar would lie
    // from 100 to 300 above the screen's top edge.
    panel.posDown = UiPlaced(scene, root, "PanelUpHidden", {0.5f, 1.0f}, {10, 10}, {0, kTopBar})
                        ->GetComponent<RectTransform>();
    return panel;
}

// Builds the five tabs from two parallel arrays, then lays the daily finger and the early levels'
// cover over them.
PanelDown& BuildPanelDown(Scene& scene, GameObject* root) {
    GameObject* bar =
        UiPlaced(scene, root, "PanelDown", {0.5f, 0.0f}, {1080, kBottomBar}, {0, kBottomBar / 2});
    UiPicture(bar, "Panel", Vec4(1.0f), true).type = ImageType::Sliced;
    auto& panel = bar->AddComponent<PanelDown>();
    // Left to right on screen, and also the order of btnsPanel. PanelDown::OnActiveMainWindow
    // finds the main tab by its index kMainTab, so reordering the tabs means changing that
    // constant too.
    const WindowType tabs[] = {WindowType::StatWindow, WindowType::DailyTask,
                               WindowType::MainWindow, WindowType::Shop, WindowType::ProgressMap};
    // Runs parallel to tabs, index by index. The null entry is the main tab, which gets no badge.
    Ref<GameObject>* badges[] = {&panel.mensenStat, &panel.mensenDaily, nullptr, &panel.mensenShop,
                                 &panel.mensenOfferWall};
    // Each tab has a 216-unit slot, with centres at 108, 324, 540, 756 and 972. The tab itself is
    // 204 wide, which leaves 12 units between neighbours.
    constexpr float kTab = 1080.0f / 5.0f;
    for (int i = 0; i < 5; ++i) {
        const WindowType kind = tabs[i];
        const std::string name(WindowTypeName(kind));
        GameObject* o = UiPlaced(scene, bar, "Tab_" + name, {0.0f, 0.5f}, {kTab - 12.0f, 200.0f},
                                 {kTab * (float(i) + 0.5f), 0.0f});
        Image& back = UiPicture(o, "Tab", Vec4(1.0f), true);
        back.type = ImageType::Sliced;
        auto& tab = o->AddComponent<BtnPanel>();
        tab.windowType = kind;
        auto& button = o->AddComponent<Button>();
        button.targetGraphic = &back;
        tab.btn = &button;
        GameObject* active = UiFill(scene, o, "Active");
        Image& activeBack = UiPicture(active, "TabActive");
        activeBack.type = ImageType::Sliced;
        tab.activeBG = &activeBack;
        active->SetActive(false);
        Image& icon = UiPicture(UiPlaced(scene, o, "Icon", {0.5f, 0.5f}, {130, 130}, {0, 5}),
                                "Window_" + name);
        // One image serves as both the active and the ordinary icon, so a change made through
        // either reference shows in both states.
        tab.activeIcon = &icon;
        tab.iconMenu = &icon;
        GameObject* lock = UiPlaced(scene, o, "Lock", {0.5f, 0.5f}, {80, 80}, {50, -50});
        tab.icoBlock = &UiPicture(lock, "Lock");
        lock->SetActive(false);
        GameObject* hand = UiPlaced(scene, o, "Finger", {0.5f, 1.0f}, {120, 120}, {20, 40});
        // Starts fully transparent as well as inactive, so activating the object alone does not
        // make the finger visible.
        tab.finger = &UiPicture(hand, "Finger", Vec4(1.0f, 1.0f, 1.0f, 0.0f));
        hand->SetActive(false);
        if (badges[i]) {
            GameObject* badge = UiPlaced(scene, o, "Badge", {1.0f, 1.0f}, {50, 50}, {-30, -30});
            UiPicture(badge, "BadgeDot");
            badge->SetActive(false);
            *badges[i] = badge;
        }
        panel.btnsPanel.emplace_back(&tab);
    }
    // Placed on the bar and not on the tab: x = 216 * 1.5 + 40 = 364, which is 40 right of the
    // daily tab's centre. PanelDown::Init records this spot as the start of the finger's swing.
    GameObject* daily = UiPlaced(scene, bar, "FingerDaily", {0.0f, 0.5f}, {130, 130},
                                 {kTab * 1.5f + 40.0f, 150.0f});
    UiPicture(daily, "Finger");
    panel.fingerDaily = daily->GetComponent<RectTransform>();
    daily->SetActive(false);
    // Over the tabs, under nothing else: the first levels are played from the map alone.
    GameObject* cover = UiFill(scene, bar, "FakePanel");
    // The cover catches touches, so while it is active the tabs beneath cannot be pressed. It is
    // created last in the bar for that reason.
    UiPicture(cover, "PanelDark", Vec4(1.0f, 1.0f, 1.0f, 0.92f), true).type = ImageType::Sliced;
    UiPicture(UiPlaced(scene, cover, "Lock", {0.5f, 0.5f}, {90, 90}, {-330, 0}), "Lock");
    UiLocalizedLabel(UiPlaced(scene, cover, "Hint", {0.5f, 0.5f}, {640, 110}, {60, 0}),
                     "UI_Menu_Unlock", 40.0f);
    panel.FakePanel = cover;
    // The hidden position, again with the bar's parent and anchor. At y = -230 the bar's top edge
    // is at -115, below the screen.
    panel.posDown =
        UiPlaced(scene, root, "PanelDownHidden", {0.5f, 0.0f}, {10, 10}, {0, -kBottomBar})
            ->GetComponent<RectTransform>();
    return panel;
}

// The 170-unit bar is centred 95 below the top edge and so spans 10 to 180. Its hidden position at
// +200 puts it from 115 to 285 above the screen.
PanelUpInGame& BuildPanelUpInGame(Scene& scene, GameObject* root) {
    GameObject* bar = UiPlaced(scene, root, "PanelUpInGame", {0.5f, 1.0f}, {1080, 170}, {0, -95});
    auto& panel = bar->AddComponent<PanelUpInGame>();
    Button& pause = UiButton(scene, bar, "Pause", "ButtonBlue", {0.0f, 0.5f}, {140, 140}, {95, 0});
    UiPicture(UiFill(scene, &pause.gameObject(), "Icon", 24.0f), "Pause");
    panel.btnPause = &pause;
    panel.posDown = UiPlaced(scene, root, "PanelUpInGameHidden", {0.5f, 1.0f}, {10, 10}, {0, 200})
                        ->GetComponent<RectTransform>();
    return panel;
}

// Draws the ring picture twice: a dark one as the track and a yellow one above it, whose
// fillAmount from 0 to 1 is the progress. The check mark stays hidden until the counter is full.
StatisticUIItem& BuildRunCounter(Scene& scene, GameObject* parent, const char* name,
                                 const char* sprite, float y) {
    GameObject* o = UiPlaced(scene, parent, name, {0.5f, 0.5f}, {120, 120}, {30, y});
    UiPicture(o, "Ring", Vec4(0.1f, 0.1f, 0.12f, 0.7f));
    auto& counter = o->AddComponent<StatisticUIItem>();
    Image& ring = UiPicture(UiFill(scene, o, "Progress"), "Ring", Vec4(1.0f, 0.78f, 0.24f, 1.0f));
    ring.type = ImageType::Filled;
    ring.fillMethod = FillMethod::Radial360;
    ring.fillAmount = 0.0f;
    counter.progressIcon = &ring;
    UiPicture(UiPlaced(scene, o, "Icon", {0.5f, 1.0f}, {54, 54}, {0, -34}), sprite);
    counter.textProgress =
        &UiLabel(UiPlaced(scene, o, "Text", {0.5f, 0.0f}, {120, 50}, {0, 36}), "0/0", 32.0f);
    GameObject* full = UiPlaced(scene, o, "Full", {1.0f, 1.0f}, {44, 44}, {-8, -8});
    UiPicture(full, "Check");
    full->SetActive(false);
    counter.fullIcon = full;
    return counter;
}

// Three 120-unit rings stand 150 apart, which leaves gaps of 30. The show button spans -100 to -36
// on the panel's left side, next to the dark back, which begins at -40.
PanelStatistic& BuildPanelStatistic(Scene& scene, GameObject* root) {
    GameObject* o = UiPlaced(scene, root, "PanelStatistic", {1.0f, 0.62f}, {200, 480}, {-100, 0});
    UiPicture(UiPlaced(scene, o, "Back", {0.5f, 0.5f}, {140, 480}, {30, 0}), "PanelDark",
              Vec4(1.0f), true)
        .type = ImageType::Sliced;
    auto& panel = o->AddComponent<PanelStatistic>();
    panel.roomCounter = &BuildRunCounter(scene, o, "Rooms", "Quest_TakingRoom", 150.0f);
    panel.enemyCounter = &BuildRunCounter(scene, o, "Enemies", "Quest_KillEnemy", 0.0f);
    panel.chestCounter = &BuildRunCounter(scene, o, "Chests", "Quest_CollectChest", -150.0f);
    Button& show = UiButton(scene, o, "Show", "ButtonYellow", {0.5f, 0.5f}, {64, 150}, {-68, 0});
    GameObject* arrow = UiFill(scene, &show.gameObject(), "Arrow", 8.0f);
    UiPicture(arrow, "Arrow", kInk);
    panel.btnShow = &show;
    panel.arrow = arrow->GetComponent<RectTransform>();
    return panel;
}

CanvasGroup& BuildQuitDialog(Scene& scene, GameObject* root, MainWindow& window) {
    GameObject* dialog = UiFill(scene, root, "QuitDialog");
    CanvasGroup& group = HiddenGroup(dialog);
    // The dimmed backdrop fills the screen and catches touches, so the menu behind cannot be used
    // while the dialog is up. While the group is hidden it blocks nothing.
    UiPicture(dialog, "", Vec4(0.0f, 0.0f, 0.0f, 0.6f), true);
    GameObject* card = UiPlaced(scene, dialog, "Card", {0.5f, 0.5f}, {860, 520}, {0, 0});
    UiPicture(card, "Panel", Vec4(1.0f), true).type = ImageType::Sliced;
    UiLocalizedLabel(UiPlaced(scene, card, "Title", {0.5f, 1.0f}, {760, 200}, {0, -140}),
                     "UI_Quit_Title", 56.0f)
        .color = kInk;
    // The listener keeps a Ref and not a raw pointer, and checks it on each click, so a click
    // after the window is gone does nothing.
    Ref<MainWindow> self = &window;
    Button& yes = UiButton(scene, card, "Yes", "ButtonRed", {0.5f, 0.0f}, {340, 130}, {-190, 110});
    UiLocalizedLabel(UiFill(scene, &yes.gameObject(), "Label"), "UI_Quit_Yes", 46.0f);
    yes.onClick.AddListener([] { Device::Get().Quit(); });
    Button& no = UiButton(scene, card, "No", "ButtonGreen", {0.5f, 0.0f}, {340, 130}, {190, 110});
    UiLocalizedLabel(UiFill(scene, &no.gameObject(), "Label"), "UI_Quit_No", 46.0f);
    no.onClick.AddListener([self] {
        if (MainWindow* w = self.Get()) w->ShowQuitDialog(false);
    });
    return group;
}

}  // namespace

// The call order sets the layers: the map lies at the back, then the run's panels, the menu bars,
// the hero marker, the input blocker and at the front the quit dialog.
Window& BuildMainWindow(Scene& scene, GameObject& layer) {
    auto& window = layer.AddComponent<MainWindow>();
    GameObject* root = &layer;
    window.mapLevels = &BuildMap(scene, root);
    window.panelStatistic = &BuildPanelStatistic(scene, root);
    window.panelUpInGame = &BuildPanelUpInGame(scene, root);
    window.panelUp = &BuildPanelUp(scene, root, window);
    window.panelDown = &BuildPanelDown(scene, root);
    // The outer object is a bare point anchored at the screen's lower left corner, so its anchored
    // position is a plain screen coordinate. The picture hangs 70 above it, from 25 to 115, and so
    // stands over the marked spot.
    GameObject* marker = UiPlaced(scene, root, "IconGal", {0.0f, 0.0f}, {10, 10}, {0, 0});
    GameObject* markerImage = UiPlaced(scene, marker, "Image", {0.5f, 0.5f}, {90, 90}, {0, 70});
    window.iconGalImage = &UiPicture(markerImage, "LevelMarker", Vec4(1.0f, 1.0f, 1.0f, 0.0f));
    window.iconGalForMap = marker;
    marker->SetActive(false);
    GameObject* blocker = UiFill(scene, root, "PanelBlock");
    // Fully transparent, yet it catches touches: while active it silently stops input to the map
    // and the bars. The quit dialog is created after it and stays usable.
    UiPicture(blocker, "", Vec4(0.0f), true);
    blocker->SetActive(false);
    window.panelBlock = blocker;
    window.quitDialog = &BuildQuitDialog(scene, root, window);
    Ref<MainWindow> self = &window;
    layer.AddComponent<BackHandler>().onBack.AddListener([self] {
        if (MainWindow* w = self.Get()) w->OnBack();
    });
    return window;
}

}  // namespace vm
