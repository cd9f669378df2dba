/*
 * Slides the counter panel sideways on its button and passes the run's kills and chests on to
 * their counters, one at a time. isShow picks the direction of the next press, and the button's
 * interactable flag is off from the start of a slide until its end. The room counter is published
 * through RoomDung::roomCounter, so rooms advance it without going through this class. UpBtn is a
 * separate panel that parks itself 500 units below its layout position and slides on keys or
 * calls.
 */
#include "ui/PanelStatistic.h"

#include "dungeon/RoomDung.h"
#include "dungeon/StatisticUIItem.h"
#include "platform/input/InputSystem.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTween.h"

namespace vm {

void PanelStatistic::Awake() {
    RegisterInstance(this);
}

void PanelStatistic::Start() {
    RoomDung::roomCounter = roomCounter;
    if (Button* b = btnShow.Get())
        b->onClick.AddListener([self = Ref<PanelStatistic>(this)] {
            PanelStatistic* panel = self.Get();
            if (!panel) return;
            if (panel->isShow)
                panel->HidePanel();
            else
                panel->ShowPanel();
        });
}

void PanelStatistic::ShowPanel() {
    Slide(true);
}

void PanelStatistic::HidePanel() {
    Slide(false);
}

// The target is relative to where the panel stands, so shows and hides must alternate. From x = 0,
// hiding goes to 110 and showing comes back to 0.
void PanelStatistic::Slide(bool show) {
    isShow = show;
    auto* rect = gameObject().GetComponent<RectTransform>();
    if (!rect) return;
    if (Button* b = btnShow.Get()) b->interactable = false;
    UiTween::AnchorPosX(rect, rect->anchoredPosition.x + (show ? -kSlide : kSlide), 0.25f)
        .SetEase(Ease::InSine)
        .OnComplete([self = Ref<PanelStatistic>(this)] {
            PanelStatistic* panel = self.Get();
            if (!panel) return;
            // The half turn is relative, so each slide flips the arrow and two slides bring it
            // back to its first direction.
            if (RectTransform* a = panel->arrow.Get())
                Tween::RotateBy(&a->gameObject(), Vec3(0.0f, 0.0f, 180.0f), 0.15f);
            if (Button* b = panel->btnShow.Get()) b->interactable = true;
        });
}

void PanelStatistic::Init(float maxRoom, float maxEnemy, float /*maxPower*/, float maxChest) {
    // Rooms may have counted before the panel first started: the rooms' counter is this one.
    RoomDung::roomCounter = roomCounter;
    // A counter whose reference is empty comes out of Get as null and is skipped.
    for (auto [counter, max] :
         {std::pair{roomCounter.Get(), maxRoom}, std::pair{enemyCounter.Get(), maxEnemy},
          std::pair{chestCounter.Get(), maxChest}})
        if (counter) counter->Init(max);
}

void PanelStatistic::CountKill() {
    if (StatisticUIItem* c = enemyCounter.Get()) c->SetProgress(1.0f);
}

void PanelStatistic::CountChest() {
    if (StatisticUIItem* c = chestCounter.Get()) c->SetProgress(1.0f);
}

// ------------------------------------------------------------------ UpBtn

void UpBtn::Start() {
    auto* rect = gameObject().GetComponent<RectTransform>();
    if (!rect) return;
    // Read before the shift below, because Show slides back to this height.
    startY_ = rect->anchoredPosition.y;
    rect->anchoredPosition.y -= 500.0f;
}

void UpBtn::Update() {
    if (Input::GetKeyDown(KeyCode::F)) Show();
    if (Input::GetKeyDown(KeyCode::G)) Hide();
}

void UpBtn::Show() {
    if (auto* rect = gameObject().GetComponent<RectTransform>())
        UiTween::AnchorPosY(rect, startY_, 0.3f).SetEase(Ease::OutBack);
}

void UpBtn::Hide() {
    if (auto* rect = gameObject().GetComponent<RectTransform>())
        UiTween::AnchorPosY(rect, rect->anchoredPosition.y - 500.0f, 0.3f).SetEase(Ease::OutBack);
}

void UpBtn::Scale() {
    Tween::Scale(&gameObject(), 1.2f, 0.2f).SetLoops(2, LoopType::Yoyo);
}

}  // namespace vm
