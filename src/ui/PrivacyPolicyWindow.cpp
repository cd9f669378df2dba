/*
 * Holds back the first load until consent is given: a valid Accept, or Accept all, stores the
 * choice, calls loadGame and hides the window. Start wires the controls, so their fields must be
 * filled before it runs, while loadGame is looked up only at the moment of loading. The click
 * handlers and delayed calls that need the window hold a Ref to it and do nothing once it is gone.
 */
#include "ui/PrivacyPolicyWindow.h"

#include "platform/engine/Log.h"
#include "platform/services/Analytics.h"
#include "platform/services/device/Device.h"
#include "platform/services/settings/Settings.h"
#include "platform/store/Store.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"

namespace vm {

void PrivacyPolicyWindow::Start() {
    auto refresh = [self = Ref<PrivacyPolicyWindow>(this)](bool) {
        if (PrivacyPolicyWindow* w = self.Get()) w->UpdateBtn();
    };
    if (Toggle* t = toggle_1.Get()) t->onValueChanged.AddListener(refresh);
    if (Toggle* t = toggle_2.Get()) t->onValueChanged.AddListener(refresh);
    Ref<PrivacyPolicyWindow> self = this;
    auto bind = [](const Ref<Button>& button, std::function<void()> call) {
        if (Button* b = button.Get()) b->onClick.AddListener(std::move(call));
    };
    bind(btnLink_PP, [] { OpenLink("privacyPolicy"); });
    bind(btnLink_RM, [] { OpenLink("privacyPolicy"); });
    bind(btnLink_TOU, [] { OpenLink("termsOfUse"); });
    bind(btnAccept, [self] {
        if (PrivacyPolicyWindow* w = self.Get()) w->OnAccept();
    });
    bind(btnAcceptAll, [self] {
        if (PrivacyPolicyWindow* w = self.Get()) w->OnAcceptAll();
    });
    UpdateBtn();
}

void PrivacyPolicyWindow::OpenLink(const std::string& name) {
    const std::string* address = Settings::Get().Address(name);
    Log::Debug("OpenURL: {}", address ? *address : name);
    (void)Device::Get().OpenAddress(name);
}

// Only the sprite changes. The button stays pressable, so a press without both agreements still
// reaches OnAccept, which checks the toggles itself and answers with the pulse.
void PrivacyPolicyWindow::UpdateBtn() {
    const bool both = toggle_1 && toggle_1->isOn() && toggle_2 && toggle_2->isOn();
    if (Button* b = btnAccept.Get())
        if (Image* look = b->gameObject().GetComponent<Image>())
            look->sprite = both ? onSprite : offSprite;
}

// Both keys are written for either answer, so a refused transfer is stored as 0 and can be told
// from a question never answered.
void PrivacyPolicyWindow::StoreConsent(bool transfer) {
    auto& store = Store::Get();
    store.SetInt(kAgreeKey, 1);
    store.SetInt(kTransferKey, transfer ? 1 : 0);
    (void)store.Save();
}

void PrivacyPolicyWindow::LoadGame() {
    if (loadGame) loadGame();
}

void PrivacyPolicyWindow::OnAccept() {
    Toggle* first = toggle_1.Get();
    Toggle* second = toggle_2.Get();
    if (first && second && first->isOn() && second->isOn()) {
        // Read before the game loads and the window hides, so the stored choice is the one on
        // screen at the press.
        const bool transfer = toggle_3 && toggle_3->isOn();
        LoadGame();
        Analytics::Instance().LogEvent("Click_Agree_PrivacyPolicy");
        HideWindow();
        StoreConsent(transfer);
        Analytics::Instance().LogEvent(transfer ? "Player_Agree_Transfer_Data"
                                                : "Player_Disagree_Transfer_Data");
        return;
    }
    // A press during the 0.5 s pulse would otherwise put a second tween on the same toggle and
    // start it from an enlarged scale.
    tweenScale_1_.Kill();
    tweenScale_2_.Kill();
    for (auto [toggle, tween] :
         {std::pair{first, &tweenScale_1_}, std::pair{second, &tweenScale_2_}}) {
        if (!toggle) continue;
        toggle->gameObject().SetLocalScale(Vec3(1.0f));
        *tween = Tween::Scale(&toggle->gameObject(), 1.1f, 0.25f).SetLoops(2, LoopType::Yoyo);
    }
}

void PrivacyPolicyWindow::OnAcceptAll() {
    Analytics::Instance().LogEvent("Click_Agree_PrivacyPolicy");
    Analytics::Instance().LogEvent("Player_Agree_Transfer_Data");
    StoreConsent(true);
    // With the buttons off, a second press cannot store, log or schedule the load again during the
    // 1.2 s below.
    for (const Ref<Button>* b : {&btnAccept, &btnAcceptAll, &btnLink_PP, &btnLink_TOU, &btnLink_RM})
        if (Button* button = b->Get()) button->interactable = false;
    // The toggles now only show an answer that is already stored. This one goes first, then
    // toggle_1 at 0.4 s, whose change event finds both required toggles on and gives Accept its on
    // sprite.
    if (Toggle* t = toggle_2.Get()) t->SetIsOn(true);
    Ref<PrivacyPolicyWindow> self = this;
    Tween::DelayedCall(0.4f, [self] {
        if (PrivacyPolicyWindow* w = self.Get(); w && w->toggle_1) w->toggle_1->SetIsOn(true);
    }).SetOwner(this);
    Tween::DelayedCall(0.8f, [self] {
        if (PrivacyPolicyWindow* w = self.Get(); w && w->toggle_3) w->toggle_3->SetIsOn(true);
    }).SetOwner(this);
    Tween::DelayedCall(1.2f, [self] {
        if (PrivacyPolicyWindow* w = self.Get()) {
            w->LoadGame();
            w->HideWindow();
        }
    }).SetOwner(this);
}

}  // namespace vm
