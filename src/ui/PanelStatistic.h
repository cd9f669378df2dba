#pragma once
// PanelStatistic: the run's slide-out panel of counters: rooms passed, enemies killed and
// chests opened out of the level's totals. Its room counter is the one the rooms advance
// (RoomDung::roomCounter); kills and chests reach it through the main window.
//
// The show button slides it 110 units in or out (0.25 s, in-sine), then turns its arrow; the
// button takes no press while it slides.

#include "core/SingleInstance.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace vm {

class Button;
class RectTransform;
class StatisticUIItem;

class PanelStatistic : public Component, public KeepLastInstance<PanelStatistic> {
  public:
    static constexpr float kSlide = 110.0f;

    Ref<Button> btnShow;
    Ref<RectTransform> arrow;
    Ref<StatisticUIItem> roomCounter, enemyCounter, chestCounter;
    bool isShow = true;

    void Awake() override;
    void Start() override;
    void ShowPanel();
    void HidePanel();
    // The level's totals (maxPower, the bonuses, is not shown); every counter back to 0.
    void Init(float maxRoom, float maxEnemy, float maxPower, float maxChest);
    void CountKill();
    void CountChest();

  private:
    void Slide(bool show);
};

// UpBtn: a panel that slides in from below (keys F and G show and hide it).
class UpBtn : public Component {
  public:
    void Start() override;
    void Update() override;
    void Show();
    void Hide();
    void Scale();

  private:
    float startY_ = 0.0f;
};

}  // namespace vm
