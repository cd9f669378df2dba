#pragma once
// MeleeEnemy (OrcPeon, OrcWarrior): walks up and strikes. In Attack it faces the hero every
// frame; the hit frame of its attack clip deals `attack` whether or not the hero has just
// stepped out of reach. Patrol points count as reached within 0.5; the attack ends once the
// hero is farther than attackDistance.

#include "enemies/Enemy.h"

namespace vm {

class MeleeEnemy : public Enemy {
  public:
    static constexpr float kArrivalRadius = 0.5f;
    static constexpr float kLeaveFactor = 1.0f;

    void OnAgro() override;
    void LifeCycle() override;
    void Attack() override;

  protected:
    void FaceHeroInAttack() override;
    void GiveUp() override;
};

}  // namespace vm
