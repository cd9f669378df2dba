/*
 * Shows one quest as a row of the quest screen and handles its two buttons. Init binds the quest,
 * renews the subscriptions and button listeners, and fills in the fixed texts and icon. UpdateItem
 * then draws everything that depends on progress or state, and runs again on each quest event and
 * language change. The all-daily row has a progress bar and a gift, while other rows write their
 * counter into the description. Presses go to the quest, the advertisement window or the menu
 * shell, and the row redraws through the quest's event.
 */
#include "progression/QuestUiItem.h"

#include "core/GameDataCenter.h"
#include "core/MenuShell.h"
#include "core/Seam.h"
#include "economy/Balance.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/FloatText.h"
#include "platform/localization/LocalizationTable.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTween.h"
#include "services/AdWindow.h"
#include "services/AudioManager.h"
#include "ui/PointingFinger.h"
#include "ui/UIConfig.h"

namespace vm {

namespace {

// Switches the whole object that holds the component. Like the helpers below, it skips a reference
// that is empty, so a row may lack some of its parts.
template <class T>
void ShowOf(const Ref<T>& c, bool on) {
    if (T* t = c.Get()) t->gameObject().SetActive(on);
}

void Show(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}

void SetText(const Ref<Text>& t, std::string text) {
    if (Text* label = t.Get()) label->SetText(std::move(text));
}

// The enumerator's name is part of the text and sprite keys, as in "Quest_title_KillEnemy", so
// renaming a kind breaks its lookups.
std::string KindName(const Quest& q) {
    return std::string(EnumName(q.questType));
}

}  // namespace

bool QuestUiItem::IsAllDaily() const {
    return quest && quest->questType == QuestType::CompleteAllDaily;
}

void QuestUiItem::Init(QuestPtr q) {
    quest = std::move(q);
    // Init may run again on the same row, for instance after a renewal. Old subscriptions and
    // claim listeners go first, or one event or press would be handled twice.
    subs_.Clear();
    subs_ += LocalizationTable::Instance().onLanguageChanged.Subscribe(
        [this](LanguageGame) { ChangeLocalization(); });
    if (Button* b = claimBtn.Get()) b->onClick.RemoveAllListeners();
    if (Button* b = goBtn.Get(); b && !IsAllDaily()) b->onClick.RemoveAllListeners();
    // The event does not say which quest changed, so each bound row redraws on any quest's change.
    subs_ += Quest::OnUpdateProgress.Subscribe([this] { UpdateItem(); });
    if (!quest) return;
    const LocalizationTable& texts = LocalizationTable::Instance();
    SetText(txtNameQuest, texts.Get("Quest_title_" + KindName(*quest)));
    SetText(txtDiscription, texts.Get("Quest_info_" + KindName(*quest)));
    if (Image* icon = iconQuest.Get()) {
        GameDataCenter* data = GameDataCenter::Instance();
        const UIConfig* config = data ? data->uIConfig.get() : nullptr;
        // Without a configuration the iterator is only a placeholder; the test of config below
        // comes first, so it is never compared. A kind with no sprite entry falls back to a name
        // such as "Quest_CollectGold".
        auto it =
            config ? config->questSprites.find(quest->questType) : QuestSprites::const_iterator();
        icon->sprite =
            config && it != config->questSprites.end() ? it->second : "Quest_" + KindName(*quest);
    }
    // The bar's range must be the target before UpdateItem moves it, because the bar is given the
    // raw count, such as 3 of 4, and not a fraction.
    if (Slider* bar = progressBar.Get(); bar && IsAllDaily()) bar->maxValue = quest->maxProgress;
    SetText(txtReward, quest->reward.ToString());
    UpdateItem();
    // Every press also plays the press animation of the kit's buttons.
    for (const Ref<Button>& button : {claimBtn, goBtn}) {
        if (Button* b = button.Get()) {
            // The listener keeps a Ref and not a raw pointer, and checks it again at the time of
            // the press.
            Ref<GameObject> self = &b->gameObject();
            b->onClick.AddListener([self] {
                if (GameObject* pressed = self.Get()) Balance::ScaleClickButton(*pressed);
            });
        }
    }
    if (Button* b = claimBtn.Get()) b->onClick.AddListener([this] { OnClaimPressed(); });
    if (Button* b = goBtn.Get(); b && !IsAllDaily())
        b->onClick.AddListener([this] { OnGoPressed(); });
}

// The count is cut to a whole number, so 11.9 of 12 shows as 11 and an unfinished quest does not
// look finished. Count and target have separate colours while the quest is Active and share one
// afterwards; advertisement quests put the counter on a line of its own.
std::string QuestUiItem::Description(const Quest& q, const std::string& info) {
    const std::string gap = q.questType == QuestType::WatcherAD ? "\n" : " ";
    const std::string count = std::to_string(int(q.progress));
    const std::string target = FloatDefaultText(q.maxProgress);
    if (q.currentState == StateQuest::Active)
        return info + gap + "<color=#FFD954>" + count + "</color><color=#00FF07>/" + target +
               "</color>";
    return info + gap + "<color=#00FF07>" + count + "/" + target + "</color>";
}

void QuestUiItem::UpdateItem() {
    if (!quest) return;
    const Quest& q = *quest;
    const std::string info = LocalizationTable::Instance().Get("Quest_info_" + KindName(q));
    const bool complete = q.currentState == StateQuest::Complete;
    if (IsAllDaily()) {
        if (Slider* bar = progressBar.Get()) {
            Ref<Slider> target = bar;
            const float to = q.progress;
            // The bar glides from its present value to the new count in 0.1 seconds. The changes
            // are made without notifying, so the slider's own listeners do not take them for
            // player input, and the completion step sets the exact end value.
            bar_ = Tween::Value(bar->value(), to, 0.1f,
                                [target](float x) {
                                    if (Slider* s = target.Get()) s->SetValueWithoutNotify(x);
                                })
                       .SetOwner(this)
                       .OnComplete([target, to] {
                           if (Slider* s = target.Get()) s->SetValueWithoutNotify(to);
                       });
        }
        SetText(txtDiscription, info);
        // In this row the claim button stays visible and is only disabled until the quest is
        // Complete; other rows hide it.
        ShowOf(claimBtn, true);
        if (Button* b = claimBtn.Get()) b->SetInteractable(complete);
        // The gift shakes while its reward waits ("ReadyState"), rests otherwise ("IdleState").
        shake_.Kill();
        if (GameObject* box = gift.Get()) {
            // RotateBy turns relative to the present angle, so a shake stopped halfway must be
            // straightened first, or the tilt would add up over repeated updates.
            box->SetLocalEulerAngles(Vec3(0.0f));
            if (complete)
                shake_ = Tween::RotateBy(box, Vec3(0.0f, 0.0f, 12.0f), 0.12f)
                             .SetLoops(kInfiniteLoops, LoopType::Yoyo);
        }
    } else {
        SetText(txtDiscription, Description(q, info));
        ShowOf(goBtn, q.currentState == StateQuest::Active);
        // Only a Complete quest can be claimed: a claimed row shows its mark alone.
        ShowOf(claimBtn, complete);
    }
    Show(claimedObj, q.currentState == StateQuest::Claimed);
}

void QuestUiItem::ChangeLocalization() {
    if (!quest) return;
    SetText(txtNameQuest, LocalizationTable::Instance().Get("Quest_title_" + KindName(*quest)));
    // The description comes back with its counter.
    UpdateItem();
}

// Yoyo reverses direction on each loop, so an even count brings the button back to the size it
// started from; keep the count even when changing it. PulseClaim relies on the same rule.
void QuestUiItem::MiniScale() {
    if (Button* b = claimBtn.Get())
        Tween::Scale(&b->gameObject(), 1.15f, 0.3f).SetLoops(4, LoopType::Yoyo);
}

void QuestUiItem::PulseClaim() {
    if (Button* b = claimBtn.Get())
        Tween::Scale(&b->gameObject(), 1.1f, 0.5f).SetLoops(10, LoopType::Yoyo);
}

void QuestUiItem::ShowFinger() {
    ShowPointingFinger(finger, fingerMove);
}

void QuestUiItem::HideFinger() {
    HidePointingFinger(finger, fingerMove);
}

bool QuestUiItem::FingerShown() const {
    return PointingFingerShown(finger);
}

void QuestUiItem::EnableBlock(bool on) {
    Show(blockPanel, on);
}

void QuestUiItem::OnClaimPressed() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::Button);
    if (!quest) return;
    // ClaimReward changes the state, so it has to be noted beforehand. Only Complete before and
    // Claimed after proves that this press paid; a row already Claimed fails the first half.
    const bool waiting = quest->currentState == StateQuest::Complete;
    quest->ClaimReward();
    // The tutorial moves on only for a claim that paid.
    if (waiting && quest->currentState == StateQuest::Claimed)
        if (MenuShell* shell = Seam<MenuShell>::Get()) shell->OnStatsTutor();
    // The finger goes away on a press whether or not it paid.
    if (FingerShown()) HideFinger();
}

// An advertisement quest is advanced from this screen, so the method returns before the shell is
// called. Other kinds are sent to the main menu.
void QuestUiItem::OnGoPressed() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::Button);
    if (quest && quest->questType == QuestType::WatcherAD) {
        // The request itself counts for the quest; it pays nothing else.
        if (AdWindow* ads = AdWindow::Instance()) ads->ShowAd(AdType::Rewarded, {});
        return;
    }
    if (MenuShell* shell = Seam<MenuShell>::Get()) shell->OnMainMenu();
}

}  // namespace vm
