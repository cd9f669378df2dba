#pragma once
// AxeBoss: a thrown axe. It flies along its own forward at speedM and spins its model at
// speedR degrees per second; the hero takes the owner's attack once (then the axe is gone),
// a wall or the floor destroys it.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace vm {

class Enemy;
class ParticleEffect;

class AxeBoss : public Component {
  public:
    Ref<GameObject> modelAxe;
    Ref<ParticleEffect> hitEffect;
    float speedM = 9.0f;    // units per second (template)
    float speedR = 720.0f;  // degrees per second (template)
    Ref<Enemy> owner;
    bool isFly = false;
    float damage = 0.0f;  // the owner's attack at the throw

    void Awake() override;
    void Init(Enemy* owner);
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vm
