#pragma once
// Spikes: floor spikes moved by tweens. After timeStartDelay the cycle starts: every
// timeMove + 3 s the board thrusts to local Z 1 over timeMove s and comes back over 1 s.
// Stopping it sinks the board below the floor and makes it solid on layer 0.

#include "hazards/Obstacle.h"
#include "platform/tween/TweenHandle.h"

namespace vm {

class Spikes : public Obstacle {
  public:
    Ref<GameObject> spikes;       // the moving spike board (its collider is the harmful one)
    float timeMove = 0.2f;        // seconds of the thrust
    float timeStartDelay = 0.0f;  // seconds before the cycle starts
    TweenHandle move;             // the running thrust or return
    TweenHandle work;             // the start delay, then the repeating cycle

    void Awake() override;
    void Start() override;
    void StopWork() override;
    void OnDestroy() override;

  private:
    void StartCycle();
    void Thrust();
};

}  // namespace vm
