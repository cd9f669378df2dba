/*
 * Runs one skill button from lock to press to cooldown. ShowItem settles the lock from the highest
 * opened level and slides the button to its resting place, and HideItem drops it away again. A
 * press ends a running tutorial, starts the cooldown, and only then applies the skill to the hero.
 * The cooldown is two tweens of equal length, one for the number and one for the cover, and the
 * cover's end hides both. The FirstSkill and SkillTutor keys in the store carry the tutorial's
 * progress from one run to the next.
 */
#include "progression/SkillUIItem.h"

#include "core/GameDataCenter.h"
#include "core/MenuShell.h"
#include "core/Seam.h"
#include "dungeon/ManagerDung.h"
#include "economy/Balance.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/services/Analytics.h"
#include "platform/store/Store.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/AnimationPlayerController.h"
#include "player/HeroModelManager.h"
#include "player/Player.h"
#include "progression/SkillLesson.h"

#include <string>

namespace vm {

namespace {
constexpr const char* kFirstSkillKey = "FirstSkill";
constexpr const char* kSkillTutorKey = "SkillTutor";
constexpr int kAnalyticsMaxLvl = 12;

template <class T>
void ShowRef(const Ref<T>& ref, bool isOn) {
    if (T* t = ref.Get()) t->gameObject().SetActive(isOn);
}
// A failed save is only logged, and the caller goes on as if it had worked.
void SaveStore() {
    if (!Store::Get().Save()) Log::Warning("SkillUIItem: the store could not be saved");
}
}  // namespace

void SkillUIItem::Awake() {
    if (Button* button = btn.Get()) button->onClick.AddListener([this] { OnClick(); });
}

void SkillUIItem::Start() {
    if (GameDataCenter* data = GameDataCenter::Instance(); data && data->skillData)
        activeSkill = &data->skillData->GetSkill(activeSkillType);
    // A zero vector means that no resting place was set. ShowItem slides to this position, so it
    // has to be read before HideItem moves the button.
    if (posStart == Vec3(0.0f)) posStart = gameObject().localPosition();
}

// Splash opens at level 3, Berserk at 6 and Earthquake at 10. The FirstSkill key opens Splash
// earlier and has no effect on the other two.
bool SkillUIItem::IsUnlocked(ActiveSkillType type, int maxLvl, bool hasFirstSkillKey) {
    switch (type) {
        case ActiveSkillType::Splash:
            return maxLvl > 2 || hasFirstSkillKey;
        case ActiveSkillType::Berserk:
            return maxLvl > 5;
        case ActiveSkillType::Earthquake:
            return maxLvl > 9;
    }
    return false;
}

void SkillUIItem::UpdateState() {
    State(IsUnlocked(activeSkillType, ManagerDung::MaxOpenedLvl(),
                     Store::Get().HasKey(kFirstSkillKey)));
}

void SkillUIItem::State(bool isActive) {
    ShowRef(iconSkill, isActive);
    ShowRef(iconlock, !isActive);
    if (Button* button = btn.Get()) button->interactable = isActive;
}

// Without skill data the cooldown is 0 seconds.
float SkillUIItem::CooldownTime() const {
    return activeSkill ? activeSkill->timeCD : 0.0f;
}

void SkillUIItem::startCD() {
    const float t = CooldownTime();
    ShowRef(blockPanel, true);
    ShowRef(timerTxt, true);
    if (Image* cover = blockPanel.Get()) {
        cover->fillAmount = 1.0f;
        cover->raycastTarget = true;  // the cover takes the touches while it shows
    }
    // The countdown shows the seconds left truncated, so a 5 s cooldown reads 4, 3, 2, 1, 0.
    if (Text* text = timerTxt.Get()) text->SetText(std::to_string(CountdownNumber(t - 1e-3f)));
    // The tween callbacks hold this weak reference and test it, because they may run after the
    // button is gone.
    Ref<SkillUIItem> self(this);
    // Tweens of an earlier cooldown must go first, or two would write the same number and cover,
    // and the older one would hide them too early.
    tweenNumber.Kill();
    tweenFade.Kill();
    tweenNumber = Tween::Value(t, 0.0f, t,
                               [self, t](float v) {
                                   // The first value equals t and would print 5 for a 5 s
                                   // cooldown, so it is skipped and the number set above stays.
                                   if (self && v < t)
                                       if (Text* text = self->timerTxt.Get())
                                           text->SetText(std::to_string(CountdownNumber(v)));
                               })
                      .SetEase(Ease::Linear)
                      .SetOwner(this);
    tweenFade = Tween::Value(1.0f, 0.0f, t,
                             [self](float v) {
                                 if (self)
                                     if (Image* cover = self->blockPanel.Get())
                                         cover->fillAmount = v;
                             })
                    .SetEase(Ease::Linear)
                    .SetOwner(this)
                    .OnComplete([self] {
                        if (SkillUIItem* item = self.Get()) {
                            ShowRef(item->blockPanel, false);
                            ShowRef(item->timerTxt, false);
                        }
                    });
}

// Ends a cooldown at once. The cover and number are hidden here because the fade that would have
// hidden them is killed.
void SkillUIItem::ResetCD() {
    tweenNumber.Kill();
    tweenFade.Kill();
    ShowRef(blockPanel, false);
    ShowRef(timerTxt, false);
}

void SkillUIItem::ShowItem(float delay) {
    UpdateState();
    // A slide still waiting or running from an earlier call is stopped before its handle is
    // reused, so it cannot compete with the new one.
    moveTween.Pause();
    delayTween.Pause();
    Ref<SkillUIItem> self(this);
    delayTween = Tween::DelayedCall(delay, [self] {
                     if (SkillUIItem* item = self.Get())
                         item->moveTween =
                             Tween::LocalMove(&item->gameObject(), item->posStart, kSlideTime)
                                 .SetEase(Ease::OutBack);
                 }).SetOwner(this);
}

void SkillUIItem::HideItem() {
    moveTween.Pause();
    delayTween.Pause();
    // The drop is relative, 700 units down from wherever the button stands. ShowItem's slide has
    // the absolute target posStart, so it brings the button back from any offset.
    moveTween = Tween::LocalMoveAxis(&gameObject(), Axis::Y, -kHideDrop, 0.0f).SetRelative();
}

void SkillUIItem::ShowTutorSkill() {
    // The stored key keeps Splash unlocked in later UpdateState calls, even while the highest
    // opened level is still 1 or 2.
    Store::Get().SetInt(kFirstSkillKey, 1);
    SaveStore();
    State(true);
    isActiveTutor = true;
    if (Image* hand = finger.Get()) {
        hand->gameObject().SetActive(true);
        // Ten yoyo loops of half a second move the finger for 5 seconds. The even count brings it
        // back to where it began.
        Tween::LocalMove(&hand->gameObject(), Vec3(150.0f, 150.0f, 0.0f), 0.5f)
            .SetRelative()
            .SetLoops(10, LoopType::Yoyo);
    }
}

void SkillUIItem::StopTutorSkill() {
    // Every press comes through here, so without this test an ordinary press would also reset the
    // hero's attack speed and hide the input blocker.
    if (!isActiveTutor) return;
    if (Player* hero = Player::Instance())
        if (HeroModelManager* models = hero->heroModelManager.Get())
            if (AnimationPlayerController* anim = models->currentModel.Get())
                anim->ChangeSpeedAttack(Player::kBaseSpeedAttack);
    if (MenuShell* main = Seam<MenuShell>::Get()) main->HideInputBlocker();
    isActiveTutor = false;
    gameObject().SetLocalScale(Vec3(1.0f));
    ShowRef(finger, false);
}

void SkillUIItem::OnClick() {
    // A dead hero fires nothing (and a skill would bring it back to its feet).
    if (const Player* hero = Player::Instance(); hero && hero->isDeath) return;
    // Presses are reported only while the highest opened level is at most 12, but the level sent
    // with them is the current one.
    if (ManagerDung::MaxOpenedLvl() <= kAnalyticsMaxLvl)
        Analytics::Instance().LogEvent("Click_On_Skill_" + std::string(EnumName(activeSkillType)),
                                       {{"Level", ManagerDung::CurrentLvl()}});
    // The tutorial's end sets the attack speed back to its base, so it runs before ApplySkill,
    // which then has the last word.
    StopTutorSkill();
    startCD();
    if (Player* hero = Player::Instance()) hero->ApplySkill(activeSkillType);
    Balance::ScaleClickButton(gameObject());
    // The step from 1 to 2 happens once, so later Splash presses skip the release.
    if (activeSkillType == ActiveSkillType::Splash && Store::Get().GetInt(kSkillTutorKey) == 1) {
        Store::Get().SetInt(kSkillTutorKey, 2);
        SaveStore();
        // Only the enemies the lesson froze come back to life.
        SkillLesson::Release();
    }
}

}  // namespace vm
