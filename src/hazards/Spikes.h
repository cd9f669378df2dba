#pragma once
// Spikes: floor spikes moved by tweens. After timeStartDelay the cycle starts: every
// timeMove + 3 s (the first thrust one full period after the start) the board rises to local
// Z 1 over timeMove s and comes back to 0 over 1 s. The template turns the trap so that the
// board's local Z is the world's up. The floor-plane physics has no heights, so the board's
// harmful triggers are switched on only while the board stands above half its thrust: a board
// at rest is under the floor and harmless. Stopping it sinks the board to local Z -0.5; its
// colliders turn solid on layer 0 and, being below the floor, leave the floor plane
// (disabled), so a stopped trap neither hurts nor blocks.

#include "hazards/Obstacle.h"
#include "platform/tween/TweenHandle.h"

namespace vm {

class Spikes : public Obstacle {
  public:
    static constexpr float kRaisedZ = 1.0f;   // the board's local Z at the top of the thrust
    static constexpr float kHarmfulZ = 0.5f;  // above this the board's triggers hurt
    static constexpr float kSunkZ = -0.5f;    // the board's local Z once stopped

    Ref<GameObject> spikes;       // the moving spike board (its triggers are the harmful ones)
    float timeMove = 0.2f;        // seconds of the thrust
    float timeStartDelay = 0.0f;  // seconds before the cycle starts
    TweenHandle move;             // the running thrust or return
    TweenHandle work;             // the start delay, then the repeating cycle

    void Awake() override;
    void Start() override;
    // Switches the harmful triggers with the board's height.
    void Update() override;
    void StopWork() override;
    void OnDestroy() override;

    // Whether the board stands high enough to hurt (false once stopped).
    bool IsRaised() const;

  private:
    void StartCycle();
    void Thrust();
    void ArmTriggers();
};

}  // namespace vm
