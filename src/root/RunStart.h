#pragma once
// The way into a run, as the level map's button takes it: ManagerDung::StartLevelRun (the
// order of a run's start is in dungeon/RunSequence.h).
//
// RunStartStandIns covers, at that moment, for screens not built yet: without a Tutor the
// tutorial levels (1, 7, 14) still get the hero's movement, and without a MainWindow the skill
// panel and the overview button (above level 1) are still shown. It also opens the spawn room's
// doors (see the .cpp).

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace vm {

// False (logged) without a dungeon manager or for a level outside the catalogue.
bool StartLevelRun(int lvl);

class RunStartStandIns : public Component {
  public:
    // Shown above level 1 only while no MainWindow does it.
    Ref<GameObject> navigationButton;

    void Start() override;

  private:
    void OnRunStarted();
    Subscription runStarted_;
};

}  // namespace vm
