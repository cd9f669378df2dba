#pragma once
// RunSequence: a run's start and finish, each in one written order, for the dungeon manager
// that owns the run. Nothing else starts or ends a run: the hero, the camera and the in-run
// panel react to these calls, in the order below, instead of each following the loading screen.
//
//   Begin(lvl)   the map's button or the first start: the level becomes current, "Level_Start"
//                (the highest opened level) or "Level_Replay" is sent, any live dungeon is
//                destroyed, the camera goes back to the follow view, the in-game loading screen
//                opens for a run and the level is laid out.
//   Start()      the loading screen's OnFinishLoadForGame, three seconds later: the timer resets
//                and runs, the start values of gold and scrolls are taken, the menu switches to
//                its run mode with the in-run panel's maximums, the hero starts its run, the
//                camera leaves the overview; then ManagerDung::OnRunStarted.
//   Finish()     the hero stepped into the finish: the timer stops, the level is scored and
//                completed (ManagerDung::CompleteLvl), then the hero leaves the level.

namespace vm {

class ManagerDung;

class RunSequence {
  public:
    explicit RunSequence(ManagerDung& manager) : manager_(manager) {}

    // False (logged) for a level outside the catalogue, and for one that cannot be built: then
    // the loading screen takes the player back to the menu and ManagerDung::OnRunFailed is raised.
    bool Begin(int lvl);
    void Start();
    void Finish();

  private:
    ManagerDung& manager_;
};

}  // namespace vm
