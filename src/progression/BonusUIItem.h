#pragma once
// BonusUIItem: one slot of the bonus panel: the kind's icon with a draining ring, or for the
// spear a marker in place of the ring. The ring counts the configured time on its own.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "progression/BonusType.h"

namespace vm {

class Image;

class BonusUIItem : public Component {
  public:
    static constexpr float kPunchScale = 1.15f;
    static constexpr float kPunchTime = 0.1f;

    Ref<Image> bonusIcon;
    Ref<Image> progressIcon;  // fill amount = the ring
    Ref<Image> empty;         // the ring's background
    Ref<GameObject> spearnumber;
    BonusType bonusType = BonusType::Gold;
    TweenHandle timeTween;
    bool isBusy = false;

    void Init(BonusType type);
    // Ring from 1 to 0 over `time` seconds; then a punch and OffItem.
    void SetTime(float time);
    void OffItem();

  private:
    TweenHandle Punch();
};

}  // namespace vm
