/*
 * Creates the run's screen objects in code and wires each component's references by hand, since
 * there is no layout file to fill them in. BuildRunHud makes the canvas first and the helpers hang
 * their parts under it; the floating-text templates and the pointer marker get roots of their own,
 * and the joystick is added to a window layer that already exists. Placement is in reference units
 * measured from the bottom left, so y grows upward. A component wakes as it is added, before its
 * fields are set, so anything its Awake would do with them has to be done here.
 */
#include "root/RunHudBuilder.h"

#include "dungeon/KeyPanel.h"
#include "platform/effects/FloatingText.h"
#include "platform/engine/Scene.h"
#include "platform/input/FloatingJoystick.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"
#include "player/CameraController.h"
#include "player/Cursor.h"
#include "player/DangerHP.h"
#include "player/FloatTextManager.h"
#include "progression/BonusPanel.h"
#include "progression/BonusUIItem.h"
#include "progression/SkillPanel.h"
#include "progression/SkillUIItem.h"
#include "ui/FloatingTextView.h"
#include "ui/JoystickView.h"
#include "ui/UiKit.h"
#include "ui/Window.h"
#include "ui/WindowManager.h"

#include <string>

namespace vm {

namespace {

constexpr int kHudSortingOrder = 5;        // above the joystick layer, below the menu's windows
constexpr int kCursorSortingOrder = 1000;  // the pointer marker is drawn over every window
constexpr Vec2 kReference{1080.0f, 1920.0f};
constexpr float kSkillSize = 190.0f;
constexpr float kSlotSize = 130.0f;
constexpr float kJoystickBase = 300.0f;
constexpr float kJoystickKnob = 130.0f;
constexpr float kCursorSize = 120.0f;
// The fingertip of the "Finger" sprite (40, 10 of its 96 texels, from the top left): the
// point that sits on the pointer.
constexpr Vec2 kFingertip{40.0f / 96.0f, 1.0f - 10.0f / 96.0f};

// An element anchored at the canvas's bottom-left corner, centred on `centre`.
GameObject* Rect(Scene& scene, GameObject* parent, const std::string& name, Vec2 centre,
                 Vec2 size) {
    // The zero anchor is relative to the parent, so the same helper places a button on the screen
    // and a picture inside that button: the key icon at {55, 55} sits 55 units from its panel's
    // left and bottom edges.
    return UiPlaced(scene, parent, name, {0.0f, 0.0f}, size, centre);
}

void BuildDanger(Scene& scene, GameObject* hud) {
    GameObject* danger = UiFill(scene, hud, "DangerHP");
    auto vignette = [&](const char* name, Vec2 anchorMin, Vec2 anchorMax) {
        GameObject* o = scene.CreateObject(name, danger);
        auto& rect = o->AddComponent<RectTransform>();
        rect.anchorMin = anchorMin;
        rect.anchorMax = anchorMax;
        // The anchors coincide in x and span the full height in y, so this means a strip 110 units
        // wide with nothing added to the parent's height.
        rect.sizeDelta = {110.0f, 0.0f};
        // The red starts at alpha 0, so the strip stays invisible until something raises it.
        return &UiPicture(o, "White", Vec4(0.85f, 0.05f, 0.05f, 0.0f));
    };
    Image* left = vignette("L", {0.0f, 0.0f}, {0.0f, 1.0f});
    Image* right = vignette("R", {1.0f, 0.0f}, {1.0f, 1.0f});
    auto& component = danger->AddComponent<DangerHP>();
    component.L = left;
    component.R = right;
}

// Fills the panel's list in slot order, left to right, so an index in bonusItems is also a
// position on the screen.
BonusPanel& BuildBonusPanel(Scene& scene, GameObject* hud) {
    GameObject* panelObject = UiFill(scene, hud, "BonusPanel");
    auto& panel = panelObject->AddComponent<BonusPanel>();
    for (int i = 0; i < BonusPanel::kSlots; ++i) {
        // Centres step by 130 + 20 = 150 units: 110, 260, 410 and so on, all at y = 1920 - 330 =
        // 1590.
        const Vec2 centre{110.0f + float(i) * (kSlotSize + 20.0f), kReference.y - 330.0f};
        GameObject* slot =
            Rect(scene, panelObject, "Slot" + std::to_string(i), centre, Vec2(kSlotSize));
        auto& item = slot->AddComponent<BonusUIItem>();
        item.empty = &UiPicture(UiFill(scene, slot, "Empty"), "Ring", Vec4(0.1f, 0.1f, 0.1f, 0.6f));
        Image& ring = UiPicture(UiFill(scene, slot, "Progress"), "Ring", Rgb(0xffc83d));
        // A radial fill lets the ring show a fraction of a full turn instead of being all or
        // nothing.
        ring.type = ImageType::Filled;
        ring.fillMethod = FillMethod::Radial360;
        item.progressIcon = &ring;
        item.bonusIcon = &UiPicture(UiFill(scene, slot, "Icon", 22.0f), "Bonus_Gold");
        // The badge is centred at {110, 20} in a 130 unit slot; with a half size of 28 it sticks
        // out 8 units past the right and bottom edges.
        GameObject* spear = Rect(scene, slot, "SpearNumber", {kSlotSize - 20.0f, 20.0f}, {56, 56});
        UiPicture(spear, "Circle", Rgb(0x3b2a22));
        UiLabel(UiFill(scene, spear, "Count"), "1", 34.0f);
        // The badge has its own switch, so a slot can be shown without a count.
        spear->SetActive(false);
        item.spearnumber = spear;
        panel.bonusItems.emplace_back(&item);
        slot->SetActive(false);
    }
    return panel;
}

// The keys held, between the pause button and the overview button.
GameObject* BuildKeyPanel(Scene& scene, GameObject* hud) {
    // The wrapper, not the panel, is what the caller gets: switching it hides the keys without
    // touching the panel object's own active flag.
    GameObject* runOnly = UiFill(scene, hud, "RunOnly");
    GameObject* o =
        Rect(scene, runOnly, "KeyPanel", {kReference.x / 2.0f, kReference.y - 110.0f}, {220, 110});
    auto& keys = o->AddComponent<KeyPanel>();
    keys.iconRes = &UiPicture(Rect(scene, o, "Icon", {55, 55}, {90, 90}), "GoldKey");
    keys.txtValue = &UiLabel(Rect(scene, o, "Value", {150, 55}, {120, 90}), "", 56.0f);
    keys.resourceType = ResourceType::GoldKey;
    return runOnly;
}

// Builds one button with all the parts its item refers to. The lock, cover, timer and finger are
// separate children, so each can be shown or hidden without affecting the others.
SkillUIItem& BuildSkillButton(Scene& scene, GameObject* panel, ActiveSkillType type,
                              const char* sprite, Vec2 centre) {
    GameObject* o =
        Rect(scene, panel, "Skill_" + std::string(EnumName(type)), centre, Vec2(kSkillSize));
    Image& back = UiPicture(o, "ButtonBlue");
    back.type = ImageType::Sliced;
    // The background is the button's hit area. It also makes the UI claim a press here, which
    // keeps the joystick from starting under the button.
    back.raycastTarget = true;
    auto& button = o->AddComponent<Button>();
    auto& item = o->AddComponent<SkillUIItem>();
    item.activeSkillType = type;
    item.btn = &button;
    // The item's Awake ran before the button was given to it: hook the click up here.
    button.onClick.AddListener([ref = Ref<SkillUIItem>(&item)] {
        // The click looks the item up through a Ref, so it does nothing once the item is gone.
        if (SkillUIItem* i = ref.Get()) i->OnClick();
    });
    item.iconSkill = &UiPicture(UiFill(scene, o, "Icon", 24.0f), sprite);
    item.iconlock = &UiPicture(UiFill(scene, o, "Lock", 45.0f), "Lock");
    Image& cover =
        UiPicture(UiFill(scene, o, "Cover", 8.0f), "Circle", Vec4(0.05f, 0.05f, 0.1f, 0.7f));
    // Filled radially like the bonus ring, so the dark disc can cover just a share of the icon.
    cover.type = ImageType::Filled;
    cover.fillMethod = FillMethod::Radial360;
    cover.gameObject().SetActive(false);
    item.blockPanel = &cover;
    Text& timer = UiLabel(UiFill(scene, o, "Timer"), "", 80.0f);
    timer.gameObject().SetActive(false);
    item.timerTxt = &timer;
    // The centre works out at {152, -20}: towards the right of the 190 unit button and a little
    // below its bottom edge.
    GameObject* finger = Rect(scene, o, "Finger", {kSkillSize * 0.8f, -20.0f}, {120, 120});
    item.finger = &UiPicture(finger, "Finger");
    finger->SetActive(false);
    return item;
}

SkillPanel& BuildSkillPanel(Scene& scene, GameObject* hud) {
    GameObject* panelObject = UiFill(scene, hud, "SkillPanel");
    auto& group = panelObject->AddComponent<CanvasGroup>();
    auto& panel = panelObject->AddComponent<SkillPanel>();
    panel.canvasGroup = &group;
    // The centres come to {930, 260}, {700, 180} and {930, 490}. The two in the right column are
    // 230 units apart, which leaves a 40 unit gap between buttons 190 high.
    panel.items[0] = &BuildSkillButton(scene, panelObject, ActiveSkillType::Splash, "Skill_Splash",
                                       {kReference.x - 150.0f, 260.0f});
    panel.items[1] = &BuildSkillButton(scene, panelObject, ActiveSkillType::Berserk,
                                       "Skill_Berserk", {kReference.x - 380.0f, 180.0f});
    panel.items[2] = &BuildSkillButton(scene, panelObject, ActiveSkillType::Earthquake,
                                       "Skill_Earthquake", {kReference.x - 150.0f, 490.0f});
    // Hidden until a run shows it (not at all on the first level).
    group.alpha = 0.0f;
    // Alpha only hides the buttons. These two flags keep the unseen panel from reacting, so a
    // touch in this corner can still reach the joystick.
    group.interactable = false;
    group.blocksRaycasts = false;
    return panel;
}

// Sits at {970, 1590}, level with the bonus slots on the other side of the screen.
GameObject* BuildNavigationButton(Scene& scene, GameObject* hud) {
    GameObject* o = Rect(scene, hud, "NavigationButton",
                         {kReference.x - 110.0f, kReference.y - 330.0f}, {150, 150});
    Image& back = UiPicture(o, "ButtonYellow");
    back.type = ImageType::Sliced;
    back.raycastTarget = true;
    UiLabel(UiFill(scene, o, "Label"), "MAP", 40.0f).color = Rgb(0x3b2a22);
    // The camera is looked up at each click, because the HUD is built before the camera rig; with
    // no camera the click does nothing.
    o->AddComponent<Button>().onClick.AddListener([] {
        if (CameraController* camera = CameraController::Instance()) camera->EnableNavigation();
    });
    return o;
}

// The templates live outside the HUD canvas, under the manager's own root. Another kind of text
// needs one more row in the table, ahead of the manager component.
void BuildFloatTexts(Scene& scene) {
    GameObject* manager = scene.CreateObject("FloatTextManager");
    GameObject* texts = scene.CreateObject("Texts", manager);
    GameObject* holder = scene.CreateObject("Holder", texts);
    struct Kind {
        const char* name;
        Vec4 colour;
        float size;
    } kinds[] = {{"DamagePlayer", Rgb(0xff4040), 44.0f},
                 {"DamageEnemy", Rgb(0xffffff), 40.0f},
                 {"Other", Rgb(0xffd24a), 40.0f}};
    for (const Kind& k : kinds) {
        auto& t = scene.CreateObject(k.name, holder)->AddComponent<FloatingTextTemplate>();
        t.colour = k.colour;
        t.fontSize = k.size;
    }
    // Made last: its Awake collects the templates above.
    manager->AddComponent<FloatTextManager>();
}

void BuildJoystick(Scene& scene, WindowManager& windows) {
    Window* window = windows.Find(WindowType::JoyStickWindow);
    // Without the joystick window's layer the rest of the HUD is still built, just with no stick.
    if (!window) return;
    GameObject* layer = &window->gameObject();
    auto& stick = layer->AddComponent<FloatingJoystick>();
    // No dead zone: even the smallest drag counts as a direction.
    stick.deadZone = 0.0f;
    // A finger that lands on a button presses the button and leaves the stick alone.
    stick.pointerTaken = [](Vec2 screen) {
        const UiEventSystem* ui = UiEventSystem::Current();
        // With no event system nothing counts as taken, so any press may start the stick.
        return ui && ui->IsPointerOverUi(screen);
    };
    auto& view = layer->AddComponent<JoystickView>();
    view.joystick = &stick;
    view.base = &UiPicture(Rect(scene, layer, "Base", {0, 0}, Vec2(kJoystickBase)), "Joystick",
                           Vec4(1.0f, 1.0f, 1.0f, 0.8f));
    view.handle =
        &UiPicture(Rect(scene, layer, "Handle", {0, 0}, Vec2(kJoystickKnob)), "JoystickKnob");
    // The images are disabled rather than their objects, and nothing of the stick is drawn until
    // they are enabled.
    view.base->SetEnabled(false);
    view.handle->SetEnabled(false);
    // (300 - 130) / 2 = 85 units: at full push the knob's edge just meets the rim of the base.
    view.rangeInCanvasUnits = (kJoystickBase - kJoystickKnob) * 0.5f;
}

// Its own canvas on top of everything, without a hit-tester: the marker never takes a touch.
Cursor& BuildCursor(Scene& scene) {
    GameObject* layer = scene.CreateObject("CursorLayer");
    layer->AddComponent<Canvas>().sortingOrder = kCursorSortingOrder;
    layer->AddComponent<CanvasScaler>();
    GameObject* marker = Rect(scene, layer, "Cursor", {0, 0}, Vec2(kCursorSize));
    // With the pivot at about {0.42, 0.90}, moving the marker to the pointer puts the fingertip
    // there, not the middle of the picture.
    marker->GetComponent<RectTransform>()->pivot = kFingertip;
    auto& cursor = layer->AddComponent<Cursor>();
    cursor.cursor = &UiPicture(marker, "Finger", Vec4(1.0f, 1.0f, 1.0f, 0.0f));  // S shows it
    return cursor;
}

}  // namespace

// The pointers in the result do not own anything; the objects belong to the scene. Only the
// joystick step uses the window manager, so its layer must exist by then.
RunHud BuildRunHud(Scene& scene, WindowManager& windows) {
    GameObject* hud = scene.CreateObject("RunHud");
    hud->AddComponent<Canvas>().sortingOrder = kHudSortingOrder;
    hud->AddComponent<CanvasScaler>();
    // The hit-tester is what lets this canvas's buttons receive presses.
    hud->AddComponent<GraphicRaycaster>();
    BuildDanger(scene, hud);
    RunHud result;
    result.bonusPanel = &BuildBonusPanel(scene, hud);
    result.runOnly = BuildKeyPanel(scene, hud);
    result.skillPanel = &BuildSkillPanel(scene, hud);
    result.navigationButton = BuildNavigationButton(scene, hud);
    UiFill(scene, hud, "FloatingTexts")->AddComponent<FloatingTextView>();
    BuildFloatTexts(scene);
    BuildJoystick(scene, windows);
    result.cursor = &BuildCursor(scene);
    return result;
}

}  // namespace vm
