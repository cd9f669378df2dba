#pragma once
// OrcBoss: the orc boss. It does not patrol; in reach it starts telegraphed super attacks in a
// fixed order (2, 2, 2, 1, 2, 2, 1, ...: three throws, a slam, then two throws and a slam):
//   1 slam: a warning zone under the axe; when it lands, a hero inside the world bounding box
//     of boundAttack takes the attack (no hit sound), with a camera shake and a heavy haptic;
//   2 throw: axes from each posSpawn, each flying straight and hitting the hero once.
// Between attacks it turns towards the hero for a moment. Its animation calls StartCast_1 /
// FinishCast_1, StartCast_2 / FinishCast_2 and EndAttack at their key frames.

#include "enemies/Enemy.h"
#include "platform/engine/Prefab.h"

#include <vector>

namespace vm {

class Animator;

class OrcBoss : public Enemy {
  public:
    static constexpr float kArrivalRadius = 0.5f;
    static constexpr float kSlamLook = 0.2f;   // seconds of turning in the slam's wind-up
    static constexpr float kThrowLook = 0.5f;  // in the throw's
    static constexpr float kTurnRate = 5.0f;   // lerp factor per second

    Ref<ParticleEffect> chargeEffect_1, effectSuperAttack_1;
    Ref<GameObject> boundAttack;  // its world bounds are the slam's hit area
    Ref<GameObject> axeZone;      // the slam's warning zone (state "ShowZone")
    Ref<GameObject> axeZone_2;    // the throw's warning zone (state "ShowZone_2")
    PrefabPtr axeBoss;            // the thrown axe template (an AxeBoss)
    Ref<ParticleEffect> chargeEffect_2, effectSuperAttack_2;
    std::vector<Ref<GameObject>> posSpawn;  // one axe starts at each, with its rotation
    int countAttack = 0;                    // super attacks started so far
    bool isLook = false;
    float timerLook = 0.0f;

    void Awake() override;
    void Death() override;
    void OnAgro() override;
    void OffAgro() override;
    void LifeCycle() override;
    void Attack() override;

    // Animation-event hooks.
    void EndAttack();
    void StartCast_1();
    void FinishCast_1();
    void StartCast_2();
    void FinishCast_2();
    void SuperAttack_1();
    void SuperAttack_2();

    // Which super attack comes after `countAttack` started ones: 2 unless it is a positive
    // multiple of 3.
    static int NextSuperAttack(int countAttack) {
        return countAttack == 0 || countAttack % 3 != 0 ? 2 : 1;
    }
    // Whether `point` lies inside the slam's box.
    bool IsInSlamBox(const Vec3& point) const;

  private:
    void ShowZone(const Ref<GameObject>& zone, const char* state);
};

}  // namespace vm
