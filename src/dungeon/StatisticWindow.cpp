/*
 * Runs the results window from its timed show to the way back to the menu. ShowWindow resets
 * everything through InitWindow, then queues the steps as delayed calls whose handles sit in
 * show_, so the next opening can kill leftovers. Stars, reward and bonus are worked out in
 * InitWindow and only read afterwards. Both buttons end the dungeon and share leaving_, which lets
 * one exit through per opening: the menu button returns at once, while the offer returns from the
 * advertisement's callback, with or without the bonus.
 */
#include "dungeon/StatisticWindow.h"

#include "core/FloatExtension.h"
#include "core/GameDataCenter.h"
#include "dungeon/ManagerDung.h"
#include "dungeon/StatisticBar.h"
#include "economy/ResourceData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/services/Analytics.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTween.h"
#include "player/Player.h"
#include "services/AdWindow.h"
#include "services/AudioManager.h"
#include "ui/WindowManager.h"

namespace vm {

namespace {

constexpr float kConfettiFall = 2.5f;  // seconds from the top to below the panel

// Both flags move together, so a hidden group neither reacts to presses nor blocks what lies
// behind it.
void SetGroup(CanvasGroup* group, float alpha, bool live) {
    if (!group) return;
    group->alpha = alpha;
    group->interactable = live;
    group->blocksRaycasts = live;
}

Graphic* ImageOf(const Ref<Button>& button) {
    const Button* b = button.Get();
    return b ? b->targetGraphic.Get() : nullptr;
}

void SetAlpha(Graphic* g, float a) {
    if (g) g->color.w = a;
}

}  // namespace

void StatisticWindow::Start() {
    if (Button* b = btnMainMenu.Get()) b->onClick.AddListener([this] { OnMainMenuPressed(); });
    if (Button* b = btnClaim2x.Get()) b->onClick.AddListener([this] { OnClaim2xPressed(); });
}

void StatisticWindow::Update() {
    summary.Turn(Time::DeltaTime());
}

void StatisticWindow::ShowWindow() {
    if (GameObject* rays = linesFX.Get()) rays->SetActive(true);
    if (GameObject* confetti = confetiFX.Get()) {
        confetti->SetActive(true);
        if (RectTransform* rect = confetti->GetComponent<RectTransform>()) {
            // Put back to the top at each opening, because the last fall left it at -1200.
            rect->anchoredPosition.y = 0.0f;
            UiTween::AnchorPosY(rect, -1200.0f, kConfettiFall).SetEase(Ease::InSine);
        }
    }
    // Comes before the base class shows the window, so the last run's stars and sums are already
    // cleared by then.
    InitWindow();
    Window::ShowWindow();
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::Victory);

    // This first delay runs on real time, so a slowed or stopped game clock does not hold it back.
    // The steps queued inside count from the moment it fires.
    show_.push_back(
        Tween::DelayedCall(kRevealDelay,
                           [this] {
                               ShowStars();
                               summary.ShowTimePanel();
                               Later(0.7f, [this] {
                                   if (StatisticBar* bar = summary.barRooms.Get())
                                       bar->ShowProgress();
                               });
                               const int maxLvl = ManagerDung::MaxOpenedLvl();
                               ManagerDung* manager = ManagerDung::Instance();
                               // Read once and copied into the steps below, which then do not need
                               // the manager to be there when they run.
                               const float gained = manager ? manager->GetCollectGold() : 0.0f;
                               const float scrolls = manager ? manager->GetCollectScroll() : 0.0f;
                               if (!summary.GoldShown()) {
                                   Later(1.5f, [this] { ShowBtns(); });
                                   return;
                               }
                               Later(1.5f, [this, gained] { summary.gold.ShowCollect(gained); });
                               // The scroll row takes a second of its own; everything after it
                               // waits.
                               const float shift = summary.ScrollShown() ? 0.5f : 0.0f;
                               if (summary.ScrollShown())
                                   Later(2.5f,
                                         [this, scrolls] { summary.scroll.ShowCollect(scrolls); });
                               Later(2.0f + shift, [this] { Pulse(); });
                               Later(2.5f + shift, [this] { ShowGold(); });
                               const float buttons = maxLvl >= kLateButtonsFromLvl ? 4.0f : 3.0f;
                               Later(buttons + shift, [this] { ShowBtns(); });
                           })
            .SetTimeBase(TimeBase::Real)
            .SetOwner(this));
}

void StatisticWindow::HideWindow() {
    if (GameObject* rays = linesFX.Get()) rays->SetActive(false);
    if (GameObject* confetti = confetiFX.Get()) confetti->SetActive(false);
    Window::HideWindow();
    // Only the visuals stop here. bonusGold must survive hiding, because the offer hides the
    // window before the video and pays from this field afterwards.
    summary.isRotate = false;
    if (StatisticBar* bar = summary.barRooms.Get()) bar->OffBar();
}

void StatisticWindow::InitWindow() {
    // Steps left from an earlier opening would otherwise fire into the new show, for example
    // bringing the menu button too early.
    KillShow();
    leaving_ = false;
    bonusPaid_ = false;
    ManagerDung* manager = ManagerDung::Instance();
    countStars = manager ? manager->CalcStarsAfterComplete() : 1;
    const float gained = manager ? manager->GetCollectGold() : 0.0f;
    // Three stars multiply by 4, two by 3, fewer by 2. With 50 gold gained and two stars,
    // goldReward is 150 and bonusGold 100.
    const float factor = countStars >= 3 ? 4.0f : countStars == 2 ? 3.0f : 2.0f;
    goldReward = gained * factor;
    // Fixed now: what the wallet holds later (spent, or paid by another reward) does not
    // change what this offer pays.
    bonusGold = goldReward - gained;

    summary.Prepare(manager);
    HideMenuButton();
    for (const Ref<GameObject>& star : starsFull)
        if (GameObject* s = star.Get()) s->SetLocalScale(Vec3(0.0f, 0.0f, 1.0f));
    // The offer stays invisible and deaf until ShowGold opens it.
    SetGroup(addPanel.Get(), 0.0f, false);
    summary.isRotate = true;
    if (Text* t = txtGold.Get()) t->SetText("0");
}

void StatisticWindow::ShowStars() {
    // The second bound guards against a star count above the number of images. Three stars start
    // at 0, 0.2 and 0.4 s and take 0.3 s each, so the last lands at 0.7 s.
    for (int i = 0; i < countStars && i < int(starsFull.size()); ++i) {
        Ref<GameObject> star = starsFull[std::size_t(i)];
        Later(float(i) * 0.2f, [star] { Tween::Scale(star, 1.0f, 0.3f).SetEase(Ease::OutBack); });
    }
}

void StatisticWindow::Pulse() {
    summary.StartPulse(&gameObject());
}

void StatisticWindow::ShowGold() {
    // Below that level the panel stays as InitWindow left it, hidden and not pressable.
    if (ManagerDung::MaxOpenedLvl() < kOfferFromLvl) return;
    if (CanvasGroup* panel = addPanel.Get()) {
        // Opened to presses before the fade, so the offer can be taken while it is still
        // appearing.
        panel->interactable = true;
        panel->blocksRaycasts = true;
    }
    UiTween::Fade(addPanel, 1.0f, 0.3f);
    Text* text = txtGold.Get();
    if (!text) return;
    Ref<GameObject> label = &text->gameObject();
    Ref<Text> gold = text;
    const float reward = goldReward;
    // The label grows for 0.3 s, the amount counts up for 0.7 s, then the label shrinks back, 1.3
    // s in all. The callbacks hold references and a copy of the amount rather than the window
    // itself.
    Tween::Scale(label, 1.1f, 0.3f).SetOwner(this).OnComplete([label, gold, reward] {
        UiTween::CountText(gold, 0.0f, reward, 0.7f, FloatExtension::FormatForMainPanel)
            .SetEase(Ease::InSine)
            .OnComplete([label] { Tween::Scale(label, 1.0f, 0.3f); });
    });
}

void StatisticWindow::ShowBtns() {
    Button* button = btnMainMenu.Get();
    if (!button) return;
    button->SetInteractable(true);
    // HideMenuButton switched the label's object off, so it has to be active again for the fade
    // below to be seen.
    if (Text* label = txtOnBtnMainMenu.Get()) label->gameObject().SetActive(true);
    UiTween::Fade(ImageOf(btnMainMenu), 1.0f, 0.4f);
    UiTween::Fade(txtOnBtnMainMenu, 1.0f, 0.4f);
}

void StatisticWindow::OnMainMenuPressed() {
    // Ignores a second press, and a press after the offer was taken, so the dungeon is not
    // destroyed twice. The flag clears only in InitWindow.
    if (leaving_) return;
    leaving_ = true;
    if (ManagerDung* manager = ManagerDung::Instance()) manager->DestroyDung();
    BackToMainMenu();
    HideWindow();
}

void StatisticWindow::OnClaim2xPressed() {
    if (leaving_) return;
    leaving_ = true;
    if (ManagerDung* manager = ManagerDung::Instance()) manager->DestroyDung();
    Analytics::Instance().LogEvent("Ads_Reward_2x");
    HideWindow();
    // The callbacks may run long after this method has returned, so they go through a Ref and do
    // nothing if the window is gone by then.
    Ref<StatisticWindow> self = this;
    auto paid = [self] {
        if (StatisticWindow* w = self.Get()) w->Get2xReward();
    };
    // Closed early: back to the menu with the gold the run gained.
    auto unpaid = [self] {
        if (StatisticWindow* w = self.Get()) w->BackToMainMenu();
    };
    if (AdWindow* ads = AdWindow::Instance())
        ads->ShowAd(AdType::Rewarded, paid, unpaid);
    else
        unpaid();
}

void StatisticWindow::Get2xReward() {
    // A repeated callback neither pays again nor opens the loading screen again.
    if (bonusPaid_) return;
    bonusPaid_ = true;
    GameDataCenter* data = GameDataCenter::Instance();
    // Only the bonus is added, not goldReward, since the gold gained is already in the wallet.
    // With no bonus or no data the payment is skipped, but the way back still runs.
    if (data && data->resourceData && bonusGold > 0.0f)
        data->resourceData->Add(Cost(std::pair{ResourceType::Gold, bonusGold}));
    BackToMainMenu();
}

void StatisticWindow::BackToMainMenu() {
    Player* hero = Player::Instance();
    // The hero may be missing; the loading screen opens regardless, with the heal before it and
    // the reset after it.
    if (hero) hero->HealForMainMenu();
    if (WindowManager* windows = WindowManager::Instance())
        (void)windows->OpenWindow(WindowType::LoadScreenInGame);
    if (hero) hero->ResetPlayer();
}

void StatisticWindow::Later(float seconds, std::function<void()> call) {
    // The handle is kept for KillShow, and the owner ties the call to this window.
    show_.push_back(Tween::DelayedCall(seconds, std::move(call)).SetOwner(this));
}

void StatisticWindow::KillShow() {
    for (const TweenHandle& call : show_) call.Kill();
    // Emptied after the kill, so handles do not pile up over repeated openings.
    show_.clear();
}

void StatisticWindow::HideMenuButton() {
    if (Button* button = btnMainMenu.Get()) button->SetInteractable(false);
    // Alpha 0 is the starting point ShowBtns fades up from, for the button's image and its label
    // alike.
    SetAlpha(ImageOf(btnMainMenu), 0.0f);
    if (Text* label = txtOnBtnMainMenu.Get()) {
        label->color.w = 0.0f;
        label->gameObject().SetActive(false);
    }
}

}  // namespace vm
