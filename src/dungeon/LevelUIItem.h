#pragma once
// LevelUIItem: one button of the level map. It shows its level's number and best stars, and
// is locked (above the highest opened level), next (the highest opened level: it glows) or
// passed (below it). Levels that are multiples of 5 never show the lock overlay (their art is
// the boss gate) but, locked, they do not react either. The button redraws itself on every
// level completion.
//
// A press plays the press animation and the button sound; while a daily quest waits to be
// claimed and the highest opened level is 5 to 14 it only points at the daily tab, otherwise
// the level starts (ManagerDung::StartLevelRun).

#include "dungeon/Dung.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/UiGeometry.h"

#include <vector>

namespace vm {

class Button;
class Image;
class RectTransform;
class Text;

class LevelUIItem : public Component {
  public:
    enum class State { Locked, Next, Passed };

    Ref<RectTransform> galIcon;  // the bouncing marker over the next level
    std::vector<Ref<Image>> stars;
    Ref<Button> btn;
    Ref<Image> blockPanel;  // the lock overlay
    Ref<Image> glow;        // the glow behind the next level
    Ref<Image> lightItem;   // the highlight of the next level
    Ref<Text> numberTxt;
    DungPtr dung;
    Color colorlock{0.45f, 0.42f, 0.5f, 0.8f};

    void Init(DungPtr level);
    void UpdateStars();
    void UpdateItem();
    // The marker shows above the button and bounces from y 160 to 200, 50 loops.
    void ScaleLvl();
    void OnClick();

    State state() const { return state_; }
    bool IsGlowing() const { return glowing_; }

  private:
    TweenHandle galT_;
    TweenHandle glowT_;
    Subscription completed_;
    State state_ = State::Locked;
    bool glowing_ = false;
    bool clickBound_ = false;  // a second Init must not start the level twice per press
};

}  // namespace vm
