#pragma once
// MagEnemy (OrcShaman): marks the hero's spot with a pulsing warning circle and lobs a bomb
// there. Cast (wind-up) turns to the hero over 0.3 s, detaches the circle onto the hero's
// spot and charges; Attack (release) launches the bomb, which switches the circle off and
// explodes where it lands. The circle is re-attached when the shaman gives up or dies and is
// destroyed with it.

#include "enemies/Enemy.h"
#include "platform/engine/Prefab.h"

namespace vm {

class AlarmZone;
class ShamanBullet;

class MagEnemy : public Enemy {
  public:
    static constexpr float kArrivalRadius = 0.5f;
    static constexpr float kLeaveFactor = 1.3f;
    static constexpr float kTurnTime = 0.3f;
    static constexpr float kZoneRadius = 1.7f;

    Ref<AlarmZone> alarmZone;  // a child of the shaman while idle
    Ref<ParticleEffect> chargeEffect;
    Ref<GameObject> posSpawnBullet;  // the caster's hand
    PrefabPtr bullet;                // the bomb template (a ShamanBullet)
    Ref<ShamanBullet> currentBullet;
    Vec3 posPlayer{0.0f};  // the hero's position when the cast began

    void Awake() override;
    void OnAgro() override;
    void LifeCycle() override;
    void OffAgro() override;
    void Death() override;
    void Attack() override;
    // Animation-event hook: the wind-up.
    void Cast();
    void OnDestroy() override;

  protected:
    void OnLeaveAttack() override;
    void GiveUp() override;

  private:
    // Circle off, charge stopped, circle back under the shaman.
    void ResetZone();
    Ref<GameObject> zoneObject_;  // the circle's object, which may be detached
    Vec3 zoneLocalPosition_{0.0f};
};

}  // namespace vm
