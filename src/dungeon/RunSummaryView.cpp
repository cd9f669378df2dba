/*
 * Builds the results panel's widgets and drives what they show. BuildRunSummary creates the time
 * panel, the rooms bar and the two resource rows and stores them in the view, so it comes before
 * Prepare, which resets the view and fills in the run's figures. ShowTimePanel, StartPulse and
 * Turn then animate it. The ad icon and the turning ray are reached through Refs that may be
 * empty.
 */
#include "dungeon/RunSummaryView.h"

#include "dungeon/ManagerDung.h"
#include "dungeon/StatisticBar.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/localization/LocalizationTable.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/UiKit.h"

namespace vm {

namespace {

void Show(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}

bool Shown(const Ref<GameObject>& o) {
    const GameObject* g = o.Get();
    return g && g->activeSelf();
}

void ScaleNow(const Ref<GameObject>& o, float s) {
    if (GameObject* g = o.Get()) g->SetLocalScale(Vec3(s, s, 1.0f));
}

// One gained-resource row: the icon on the left, the amount beside it.
CollctItem BuildRow(Scene& scene, GameObject* panel, const char* name, const char* sprite,
                    float y) {
    CollctItem row;
    GameObject* item = UiPlaced(scene, panel, name, {0.5f, 1.0f}, {520, 100}, {0, y});
    UiPicture(item, "PanelDark", Rgb(0xffffff, 0.85f)).type = ImageType::Sliced;
    GameObject* icon = UiPlaced(scene, item, "Icon", {0.0f, 0.5f}, {84, 84}, {70, 0});
    UiPicture(icon, sprite);
    GameObject* value = UiPlaced(scene, item, "Value", {0.5f, 0.5f}, {300, 90}, {40, 0});
    Text& text = UiLabel(value, "0", 56.0f);
    text.color = Rgb(0xffe27a);
    // The row keeps hold of its parts so that Prepare can show or hide the whole item and the
    // amount can be changed later.
    row.item = item;
    row.icon = icon;
    row.txtValue = &text;
    return row;
}

}  // namespace

void RunSummaryView::Prepare(const ManagerDung* manager) {
    // The pulse goes first, because a running tween would overwrite the icon scale set on the next
    // line. The time panel starts at scale 0, from which ShowTimePanel grows it.
    StopPulse();
    ScaleNow(iconAd, 1.0f);
    ScaleNow(timePanel, 0.0f);
    Show(gold.item, false);
    Show(scroll.item, false);
    const float gainedGold = manager ? manager->GetCollectGold() : 0.0f;
    const float gainedScroll = manager ? manager->GetCollectScroll() : 0.0f;
    if (Text* t = txtTime.Get()) t->SetText(manager ? manager->GetTime() : "00:00");
    if (StatisticBar* bar = barRooms.Get())
        bar->InitBar(manager ? manager->GetMaxCountRooms() : 0,
                     manager ? manager->GetCurrentRooms() : 0);
    // Both rows were hidden above, so a zero or negative gain, as when the player spent more than
    // was earned, leaves its row hidden. GoldShown and ScrollShown read that result back.
    if (gainedGold > 0.0f) {
        Show(gold.item, true);
        gold.Reset();
    }
    if (gainedScroll > 0.0f) {
        Show(scroll.item, true);
        scroll.Reset();
    }
}

bool RunSummaryView::GoldShown() const {
    return Shown(gold.item);
}

bool RunSummaryView::ScrollShown() const {
    return Shown(scroll.item);
}

void RunSummaryView::ShowTimePanel() {
    Tween::Scale(timePanel, 1.0f, 0.5f).SetEase(Ease::OutBack);
}

void RunSummaryView::StartPulse(GameObject* owner) {
    // Ends an earlier pulse first; otherwise a second start would leave two repeats driving one
    // icon, with only the newer one held in delay.
    StopPulse();
    Ref<GameObject> icon = iconAd;
    delay = Tween::Repeat(kPulsePeriod, kPulseCount, [this, icon] {
                // One pulse lasts 0.2 + 0.1 + 0.2 + 0.1 = 0.6 s, with a small beat to 1.1 and a
                // larger one to 1.2, and ends at scale 1.
                Sequence pulse = Tween::NewSequence();
                pulse.Append(Tween::Scale(icon, 1.1f, 0.2f))
                    .Append(Tween::Scale(icon, 1.0f, 0.1f))
                    .Append(Tween::Scale(icon, 1.2f, 0.2f))
                    .Append(Tween::Scale(icon, 1.0f, 0.1f));
                // Holds the newest sequence so that StopPulse can end it halfway. The callback
                // writes to this view, so the view has to live as long as the repeat does.
                scale = pulse.handle();
            }).SetOwner(owner);
}

void RunSummaryView::StopPulse() {
    // Both handles are needed: killing only the repeat would let the current sequence play on, and
    // killing only the sequence would let the next repeat start another.
    delay.Kill();
    scale.Kill();
}

void RunSummaryView::Turn(float dt) {
    if (!isRotate) return;
    // Scaling by dt keeps the turning speed the same at any frame rate.
    if (GameObject* ray = lineAdd.Get()) ray->Rotate(Vec3(0.0f, 0.0f, kTurnDegreesPerSecond * dt));
}

void BuildRunSummary(Scene& scene, GameObject* panel, RunSummaryView& view) {
    const LocalizationTable& texts = LocalizationTable::Instance();
    GameObject* time = UiPlaced(scene, panel, "TimePanel", {0.5f, 1.0f}, {460, 110}, {0, -430});
    UiPicture(time, "PanelDark").type = ImageType::Sliced;
    UiLabel(UiPlaced(scene, time, "Caption", {0.0f, 0.5f}, {200, 80}, {115, 0}),
            texts.Get("UI_Run_Time"), 40.0f)
        .color = Rgb(0xd8c8e8);
    Text& timeText =
        UiLabel(UiPlaced(scene, time, "Time", {1.0f, 0.5f}, {230, 90}, {-125, 0}), "00:00", 56.0f);
    view.timePanel = time;
    view.txtTime = &timeText;

    UiLabel(UiPlaced(scene, panel, "RoomsCaption", {0.5f, 1.0f}, {700, 60}, {0, -540}),
            texts.Get("UI_Run_Rooms"), 40.0f)
        .color = Rgb(0x7a6070);
    GameObject* barObj = UiPlaced(scene, panel, "RoomsBar", {0.5f, 1.0f}, {700, 70}, {0, -610});
    UiPicture(barObj, "BarBack").type = ImageType::Sliced;
    GameObject* fill = UiRect(scene, barObj, "Fill");
    auto& fillRect = *fill->GetComponent<RectTransform>();
    // Leaves a 6-unit rim of the bar's background visible around the fill.
    fillRect.Stretch({6, 6}, {6, 6});
    UiPicture(fill, "BarFill", Rgb(0x5fd35f)).type = ImageType::Sliced;
    auto& slider = barObj->AddComponent<Slider>();
    slider.interactable = false;  // it shows progress; the player does not drag it
    // Links the fill to the slider, which needs it to draw its value. StatisticBar below gets both
    // the slider and the text, so Prepare sets them with one InitBar call.
    slider.fillRect = &fillRect;
    Text& progress = UiLabel(UiFill(scene, barObj, "Progress"), "0/0", 44.0f);
    auto& bar = barObj->AddComponent<StatisticBar>();
    bar.bar = &slider;
    bar.txtProgress = &progress;
    view.barRooms = &bar;

    view.gold = BuildRow(scene, panel, "GoldRow", "Gold", -740);
    // Sits 120 below the gold row; with rows 100 high that leaves a gap of 20. Each row has a
    // fixed place, so a hidden gold row leaves its space empty.
    view.scroll = BuildRow(scene, panel, "ScrollRow", "Scroll", -860);
}

}  // namespace vm
