#pragma once
// SkillUIItem: one skill button of the run screen. It shows a lock until the player has come
// far enough, and after every use a cooldown: a countdown of whole seconds and a draining cover
// that lies over the button and takes its touches while it shows.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "progression/ActiveSkill.h"

namespace vm {

class Button;
class Image;
class Text;

class SkillUIItem : public Component {
  public:
    static constexpr float kSlideTime = 0.3f;
    static constexpr float kHideDrop = 700.0f;

    ActiveSkillType activeSkillType = ActiveSkillType::Splash;
    ActiveSkill* activeSkill = nullptr;  // from the data center at Start
    Ref<Button> btn;
    Ref<Image> iconSkill, iconlock;
    Ref<Image> blockPanel;  // the cooldown cover (a raycast target)
    Ref<Text> timerTxt;
    Ref<Image> finger;
    Vec3 posStart{0.0f};  // resting place (local), read at Start unless set
    TweenHandle tweenNumber, tweenFade, moveTween, delayTween;
    bool isActiveTutor = false;

    void Awake() override;
    void Start() override;

    // Locks or unlocks by the highest opened level.
    void UpdateState();
    void State(bool isActive);
    void startCD();
    void ResetCD();
    void ShowItem(float delay);
    void HideItem();
    void ShowTutorSkill();
    void StopTutorSkill();
    // The button was pressed.
    void OnClick();

    // Whether the skill is unlocked at highest opened level `maxLvl`.
    static bool IsUnlocked(ActiveSkillType type, int maxLvl, bool hasFirstSkillKey);
    // The countdown text for `secondsLeft`.
    static int CountdownNumber(float secondsLeft) { return int(secondsLeft); }

  private:
    float CooldownTime() const;
};

}  // namespace vm
