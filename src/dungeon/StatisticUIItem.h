#pragma once
// StatisticUIItem: a circular counter "current/max" (rooms, enemies, chests of the in-run
// panel; also the results window). The ring fills over 0.2 s at each step.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace vm {

class Image;
class Text;

class StatisticUIItem : public Component {
  public:
    void Init(float max);
    // Adds `value` to the count.
    void SetProgress(float value);
    std::string ProgressText() const;

    Ref<GameObject> fullIcon;
    Ref<Image> progressIcon;
    Ref<Text> textProgress;
    float max = 0.0f;
    float currentValue = 0.0f;

  private:
    TweenHandle circleTween_;
};

}  // namespace vm
