#pragma once
// Developer aid (--fountain): once a run has started, the hero stands hurt (a tenth of its hit
// points) beside the level's first fountain, in a room that counts as cleared, and the fountain
// is lit the way a room cleared at low health lights it. A level without a fountain room gets
// one in its spawn room, from the fountain's template. The heal button's place on screen is
// printed once it has grown in, so a --ui-script can tap it like a player; at the end the hero's
// hit points and the two audio groups' levels are printed.

#include "platform/engine/Ref.h"

namespace vm {

class Fantain;

class FountainAid {
  public:
    // The run has started: place the hero and light the fountain (false: the level has none).
    bool Start();
    // Every frame: prints the heal button's place once, a second after the start.
    void Update(double dt);
    // The hero's hit points and the mixer's two groups, for the end of the run.
    void Report() const;

  private:
    Ref<Fantain> fountain_;
    bool started_ = false, printed_ = false;
    double since_ = 0.0;
};

}  // namespace vm
