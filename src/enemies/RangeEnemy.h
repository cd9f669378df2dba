#pragma once
// RangeEnemy (OrcArcher): stops at range, shows an aiming line and shoots a straight arrow.
// The attack clip calls Cast at the start of its wind-up (turn to the hero over 0.1 s, then
// the aiming line along the bow to the first wall within 20 units) and Attack at the release
// (the arrow, aimed where the hero stood at the wind-up). The attack goes on until the hero
// is farther than 1.3 x attackDistance. Patrol points count as reached within 0.35.

#include "enemies/Enemy.h"
#include "platform/engine/Prefab.h"

namespace vm {

class LineRenderer;

class RangeEnemy : public Enemy {
  public:
    static constexpr float kArrivalRadius = 0.35f;
    static constexpr float kLeaveFactor = 1.3f;
    static constexpr float kRayLength = 20.0f;
    static constexpr float kTurnTime = 0.1f;

    Ref<LineRenderer> rayLine;       // the aiming line (two points)
    Vec3 posFinishRay{0.0f};         // end of the aiming line
    Ref<GameObject> posStartRay;     // at the bow: origin and direction of the aiming ray
    Vec3 posTarget{0.0f};            // where the shot is aimed
    Ref<GameObject> posSpawnBullet;  // where the arrow is made
    PrefabPtr bullet;                // the arrow template (a Bullet)
    Ref<GameObject> fakeArrow;       // the arrow on the bow while aiming

    void Awake() override;
    void OnAgro() override;
    void LifeCycle() override;
    void OffAgro() override;
    void Death() override;
    void Attack() override;
    // Animation-event hook: the wind-up.
    void Cast();
    void OnRay();
    void OffRay();

  protected:
    void OnLeaveAttack() override { OffRay(); }
    void GiveUp() override;
};

}  // namespace vm
