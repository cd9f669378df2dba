/*
 * Plays the run summary step by step, then offers the ways out of a defeat. ShowWindow clears what
 * the last showing left, then queues delayed calls that end in ShowBtns, where the number of free
 * respawns used picks the free offer or the video. The handles of those calls are kept in `show_`
 * so that the next InitWindow can cancel them. Leaving tears the level down, while both respawn
 * routes meet in Respawn, which checks that the hero is still dead.
 */
#include "player/DefeatWindow.h"

#include "dungeon/ManagerDung.h"
#include "dungeon/StatisticBar.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/services/Analytics.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTween.h"
#include "player/Player.h"
#include "services/AdWindow.h"
#include "services/AudioManager.h"
#include "ui/WindowManager.h"

#include <string>

namespace vm {

namespace {

// Alpha and input are set separately because a group at alpha 0 could still take touches.
void SetGroup(CanvasGroup* group, float alpha, bool live) {
    if (!group) return;
    group->alpha = alpha;
    group->interactable = live;
    group->blocksRaycasts = live;
}

void Show(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}

template <class T>
void ShowOf(const Ref<T>& c, bool on) {
    if (T* t = c.Get()) t->gameObject().SetActive(on);
}

// Counts the respawns used, not those left. Without a hero it gives 0, which leads to the free
// offer.
int FreeDeaths() {
    Player* hero = Player::Instance();
    return hero ? hero->GetFreeCountDeath() : 0;
}

}  // namespace

void DefeatWindow::Start() {
    if (Button* b = btnClaim.Get()) b->onClick.AddListener([this] { OnLeavePressed(); });
    if (Button* b = btnRespawnFree.Get())
        b->onClick.AddListener([this] { OnRespawnFreePressed(); });
    if (Button* b = btnRespawnAds.Get()) b->onClick.AddListener([this] { OnRespawnAdsPressed(); });
}

void DefeatWindow::Update() {
    summary.Turn(Time::DeltaTime());
}

void DefeatWindow::ShowWindow() {
    summary.isRotate = true;
    // Runs before the window is shown, so that buttons left from the last defeat are not seen.
    InitWindow();
    Window::ShowWindow();
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::Lose);
    // This first delay is set to real time, so it passes even if game time is stopped. The calls
    // nested in it go through Later, which sets no time base.
    show_.push_back(
        Tween::DelayedCall(kRevealDelay,
                           [this] {
                               summary.ShowTimePanel();
                               Later(0.7f, [this] {
                                   if (StatisticBar* bar = summary.barRooms.Get())
                                       bar->ShowProgress();
                               });
                               // The totals are read once here and captured by value, so the later
                               // steps do not need the manager to exist still.
                               ManagerDung* manager = ManagerDung::Instance();
                               const float gold = manager ? manager->GetCollectGold() : 0.0f;
                               const float scrolls = manager ? manager->GetCollectScroll() : 0.0f;
                               // Without a gold row the scroll row is not tried either, and the
                               // buttons follow after 1.5 s.
                               if (!summary.GoldShown()) {
                                   Later(1.5f, [this] { ShowBtns(); });
                                   return;
                               }
                               Later(1.5f, [this, gold] { summary.gold.ShowCollect(gold); });
                               if (summary.ScrollShown()) {
                                   Later(2.5f,
                                         [this, scrolls] { summary.scroll.ShowCollect(scrolls); });
                                   // Scrolls start at 2.5 s, which leaves them 1.5 s before the
                                   // buttons come. Without scrolls the buttons arrive together
                                   // with the gold.
                                   Later(4.0f, [this] { ShowBtns(); });
                               } else {
                                   Later(1.5f, [this] { ShowBtns(); });
                               }
                           })
            .SetTimeBase(TimeBase::Real)
            .SetOwner(this));
}

void DefeatWindow::HideWindow() {
    summary.isRotate = false;
    Window::HideWindow();
}

void DefeatWindow::InitWindow() {
    // Comes first, so that a call queued by an earlier showing cannot bring the buttons into the
    // new reveal.
    KillShow();
    if (Button* b = btnClaim.Get()) {
        // Hiding the object is not enough: FadeInLeave fades from the current alpha, so a second
        // showing would start fully opaque.
        if (Graphic* image = b->targetGraphic.Get()) image->color.w = 0.0f;
        b->gameObject().SetActive(false);
    }
    if (Text* t = txtClaimtBtn.Get()) {
        t->color.w = 0.0f;
        t->gameObject().SetActive(false);
    }
    SetGroup(adPanel.Get(), 0.0f, false);
    ShowOf(btnRespawnFree, false);
    Show(finger, false);
    fingerMove_.Kill();
    respawnScale_.Kill();
    summary.Prepare(ManagerDung::Instance());
}

void DefeatWindow::ShowBtns() {
    const int used = FreeDeaths();
    // With 0, 1 or 2 used, the free offer shows 3/3, 2/3 or 1/3. From 3 on, the video offer takes
    // its place.
    if (used >= kFreeRespawns) {
        summary.StartPulse(&gameObject());
        if (CanvasGroup* panel = adPanel.Get()) {
            // InitWindow turned input off. It is turned on before the fade, so the offer can be
            // pressed at once, a second ahead of the way to the menu.
            panel->interactable = true;
            panel->blocksRaycasts = true;
        }
        UiTween::Fade(adPanel, 1.0f, 0.3f);
        ShowOf(btnRespawnFree, false);
        Later(1.0f, [this] { FadeInLeave(); });
        return;
    }
    ShowOf(btnRespawnFree, true);
    // The "/3" is written out, so it has to change together with kFreeRespawns.
    if (Text* t = txtRespawnBtn.Get()) t->SetText(std::to_string(kFreeRespawns - used) + "/3");
    ShowOf(btnClaim, true);
    if (Button* ads = btnRespawnAds.Get())
        respawnScale_ = Tween::Scale(&ads->gameObject(), 1.1f, 0.5f).SetLoops(8, LoopType::Yoyo);
    if (GameObject* hand = finger.Get()) {
        hand->SetActive(true);
        // Eight yoyo loops of 0.5 s take 4 s and end where they began, which is when the call
        // below hides the finger.
        fingerMove_ = Tween::LocalMove(hand, Vec3(50.0f, 50.0f, 0.0f), 0.5f)
                          .SetRelative()
                          .SetLoops(8, LoopType::Yoyo);
        Later(4.0f, [this] { Show(finger, false); });
    }
    FadeInLeave();
}

// Both branches of ShowBtns end here. After a full reveal the alphas rise from the 0 set by
// InitWindow.
void DefeatWindow::FadeInLeave() {
    ShowOf(btnClaim, true);
    ShowOf(txtClaimtBtn, true);
    if (Button* b = btnClaim.Get()) UiTween::Fade(b->targetGraphic, 1.0f, 0.4f);
    UiTween::Fade(txtClaimtBtn, 1.0f, 0.4f);
}

// Leaves out InitWindow, so the summary keeps the rows already revealed. ShowBtns reads the count
// of used respawns again.
void DefeatWindow::ShowAtButtons() {
    summary.isRotate = true;
    Window::ShowWindow();
    ShowBtns();
}

void DefeatWindow::OnLeavePressed() {
    Player* hero = Player::Instance();
    // The hero leaves the level before the level is destroyed around it.
    if (hero) hero->gameObject().SetPosition(kAside);
    if (ManagerDung* manager = ManagerDung::Instance()) manager->DestroyDung();
    HideWindow();
    if (WindowManager* windows = WindowManager::Instance())
        (void)windows->OpenWindow(WindowType::LoadScreenInGame);
    if (hero) {
        hero->ResetPlayer();
        hero->HealForMainMenu();
    }
}

void DefeatWindow::OnRespawnFreePressed() {
    if (FreeDeaths() >= kFreeRespawns) return;  // the button only shows while some are left
    Analytics::Instance().LogEvent("Player_Respawn_Free");
    Respawn();
    HideWindow();
}

void DefeatWindow::OnRespawnAdsPressed() {
    // From the press until one of the two callbacks runs, further presses are ignored, so one
    // request is open at a time.
    if (adInFlight_) return;
    adInFlight_ = true;
    Analytics::Instance().LogEvent("Ads_Reward_Respawn");
    HideWindow();
    // The answer may come after the window is gone. The Ref then resolves to null and the callback
    // does nothing.
    Ref<DefeatWindow> self = this;
    auto paid = [self] {
        if (DefeatWindow* w = self.Get()) {
            w->adInFlight_ = false;
            w->Respawn();
        }
    };
    auto unpaid = [self] {
        if (DefeatWindow* w = self.Get()) {
            // Cleared before the buttons return, or the next press on the video offer would be
            // ignored.
            w->adInFlight_ = false;
            w->ShowAtButtons();
        }
    };
    // Having no ad window counts as a video without reward. The window is already hidden here, so
    // the player would otherwise be left without any buttons.
    if (AdWindow* ads = AdWindow::Instance())
        ads->ShowAd(AdType::Rewarded, paid, unpaid);
    else
        unpaid();
}

void DefeatWindow::Respawn() {
    Player* hero = Player::Instance();
    // Once per death: a second reward route (or a late one) finds the hero alive.
    if (!hero || !hero->isDeath) return;
    hero->gameObject().SetPosition(kAside);
    hero->RespawnPlayer();
}

// Each call is stored so that KillShow can cancel it, so steps of the reveal belong here and not
// in a bare DelayedCall.
void DefeatWindow::Later(float seconds, std::function<void()> call) {
    show_.push_back(Tween::DelayedCall(seconds, std::move(call)).SetOwner(this));
}

void DefeatWindow::KillShow() {
    for (const TweenHandle& call : show_) call.Kill();
    show_.clear();
    summary.StopPulse();
}

}  // namespace vm
