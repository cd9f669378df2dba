#pragma once
// StatUIItem: one row of the stats view: the stat's icon, name, description, level, value and
// price, and its upgrade button. Below the stat's showlvl the row is covered; below its
// unlockLvl it shows the lock with "Reach stage N". The row follows every stat upgrade, the
// wallet's gold and the language.
//
// The upgrade button pays the upgrade when gold covers it; otherwise it opens the
// not-enough-gold window offering a video (gold at least 30 % of the price and in (70, 3000))
// or the shop.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "progression/StatType.h"

namespace vm {

class Button;
class Image;
class Stat;
class Text;

class StatUIItem : public Component {
  public:
    Ref<Image> iconStat;
    Ref<Text> nameStat, disStat, lvlStat, valueTxt, costStat, txtBlock;
    Ref<GameObject> costPanel, lockPanel, blockPanel, tutorPanel, finger;
    Ref<Button> btnUpgrade;
    TweenHandle fingerMove;

    void Init(Stat& stat);
    void UpdateItem();
    void ChangeLocalization();
    void ShowFinger();
    void HideFinger();
    bool FingerShown() const;
    // What a press on the upgrade button does.
    void OnUpgradePressed();

    // The stat of the row (null before Init or without a data center).
    Stat* stat() const;
    StatType statType() const { return statType_; }

  private:
    StatType statType_ = StatType::SpeedMove;
    bool initialised_ = false;
    SubscriptionSet subs_;
};

}  // namespace vm
