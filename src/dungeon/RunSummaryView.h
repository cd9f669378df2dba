#pragma once
// RunSummaryView: what the two end-of-run windows (the results and the defeat) both show of a
// run: the run time on its panel, the rooms bar, the gold and scroll rows, the advertisement
// icon that pulses and the ray behind it that turns. The window holds one and drives it; the
// builder (BuildRunSummary) lays it out inside the window's panel.

#include "dungeon/CollctItem.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"

#include <functional>

namespace vm {

class GameObject;
class ManagerDung;
class Scene;
class StatisticBar;
class Text;

struct RunSummaryView {
    static constexpr float kTurnDegreesPerSecond = -5.0f;
    static constexpr float kPulsePeriod = 1.5f;
    static constexpr int kPulseCount = 40;

    Ref<GameObject> lineAdd;    // turns while isRotate
    Ref<GameObject> iconAd;     // pulses
    Ref<GameObject> timePanel;  // scales in
    Ref<Text> txtTime;
    Ref<StatisticBar> barRooms;
    CollctItem gold, scroll;
    bool isRotate = false;
    TweenHandle delay, scale;  // the pulse's repeat and its running scale

    // The run's numbers before the reveal: time, rooms bar at 0, the time panel at scale 0, the
    // pulse stopped with the icon at scale 1, each row shown (at "0") only when the run gained
    // that resource.
    void Prepare(const ManagerDung* manager);
    bool GoldShown() const;
    bool ScrollShown() const;
    // The time panel scales in (0.5 s, out-back).
    void ShowTimePanel();
    // Every 1.5 s, 40 times: the icon goes 1.1, 1, 1.2, 1 (0.2, 0.1, 0.2, 0.1 s). `owner` ties
    // it to the window.
    void StartPulse(GameObject* owner);
    void StopPulse();
    // The ray's turn for one frame.
    void Turn(float dt);
};

// The panel's shared parts, in its upper half: the time panel, the rooms bar and the two
// resource rows. Sets every field of `view` but iconAd and lineAdd (each window places its
// offer).
void BuildRunSummary(Scene& scene, GameObject* panel, RunSummaryView& view);

}  // namespace vm
