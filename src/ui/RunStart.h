#pragma once
// The way into a run, as the level map's button takes it: the level becomes current,
// "Level_Start" (the highest opened level) or "Level_Replay" is sent, the camera goes back to
// the follow view, the in-game loading screen opens for a run and the dungeon is laid out. Three
// seconds later the loading screen's OnFinishLoadForGame starts the hero's run.
//
// RunStartStandIns covers, at that moment, for screens not built yet: without a Tutor the
// tutorial levels (1, 7, 14) still get the hero's movement, and without a MainWindow the skill
// panel is still shown. It also opens the spawn room's doors (see the .cpp).

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace vm {

// False (logged) without a dungeon manager or for a level outside the catalogue.
bool StartLevelRun(int lvl);

class RunStartStandIns : public Component {
  public:
    void Start() override;

  private:
    void OnRunStarted();
    Subscription finishLoad_;
};

}  // namespace vm
