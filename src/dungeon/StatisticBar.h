/*
 * Keeps the goal and the reached count between InitBar, which sets them, and ShowProgress, which
 * animates up to them.
 */
#pragma once
// StatisticBar: the rooms-cleared bar of the results window.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace vm {

class Slider;
class Text;

class StatisticBar : public Component {
  public:
    void InitBar(int maxProgress, int currentProgress);
    void ShowProgress();
    void OffBar();

    Ref<Slider> bar;
    Ref<Text> txtProgress;
    float timeBar = 0.7f;
    int currentProgress = 0;
    int maxProgress = 0;

  private:
    // Kept so that OffBar can stop them when the results window hides.
    TweenHandle scaleFull_, scaleIcon_;
};

}  // namespace vm
