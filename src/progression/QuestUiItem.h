#pragma once
// QuestUiItem: one row of the daily quests screen: the quest's icon, title, description with its
// counter, reward, and its buttons: GO while Active (a video for the WatcherAD quest, otherwise
// back to the main tab), CLAIM while Complete, the claimed mark once Claimed (it takes the
// row's touches). The all-daily row has a progress bar, its CLAIM and a gift that shakes when
// ready. A row follows every quest change and the language.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "progression/Quest.h"

#include <string>

namespace vm {

class Button;
class Image;
class Slider;
class Text;

class QuestUiItem : public Component {
  public:
    QuestPtr quest;
    Ref<Text> txtNameQuest, txtDiscription, txtReward;
    Ref<Image> iconQuest;
    Ref<Button> claimBtn, goBtn;
    Ref<GameObject> claimedObj, blockPanel, finger, gift;
    Ref<Slider> progressBar;  // the all-daily row only
    TweenHandle fingerMove;

    void Init(QuestPtr quest);
    void UpdateItem();
    void ChangeLocalization();
    void MiniScale();
    // The tutorial's pulse of the claim button.
    void PulseClaim();
    void ShowFinger();
    void HideFinger();
    void EnableBlock(bool on);

    bool IsAllDaily() const;
    bool FingerShown() const;
    // The description with the counter, as UpdateItem writes it.
    static std::string Description(const Quest& quest, const std::string& info);

    void OnClaimPressed();
    void OnGoPressed();

  private:
    SubscriptionSet subs_;
    TweenHandle bar_, shake_;
};

}  // namespace vm
