#pragma once
// SimpleObstacle: a trap moved by its own looping animation (the saws and the hammer).
// Stopping it freezes the animation, turns its harmful colliders into solid layer-0 ones
// (a saw's are disabled as well: sunk or shrunk, it neither hurts nor blocks) and puts the
// moving part away.

#include "hazards/Obstacle.h"

#include <vector>

namespace vm {

class Animator;
class Collider;

class SimpleObstacle : public Obstacle {
  public:
    std::vector<Ref<Collider>> colliders;  // the harmful colliders
    Ref<Animator> animator;                // taken from its own object at Start
    bool isReverse = false;                // plays the animation backwards

    void Awake() override;
    void Start() override;
    // Moves the working part from the Animator's place in its loop: the saws turn about
    // their up axis (one turn a pass), the hammer swings 60 degrees each way.
    void Update() override;
    void StopWork() override;
};

}  // namespace vm
