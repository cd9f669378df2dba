#include "player/Spear.h"

#include "art/ModelView.h"
#include "enemies/Enemy.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "progression/QuestManager.h"

namespace vm {

void Spear::BuildLook(GameObject& spear) {
    GameObject* look = spear.scene().CreateObject("SpearModel", &spear);
    // The model points up its local +Y; a quarter turn about X lays it along +Z.
    look->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto& view = look->AddComponent<ModelView>();
    view.model = "Spear";
    view.Awake();  // builds the look now that the name is set
}

void Spear::Init(Enemy* enemy) {
    target = enemy;
    isFly = true;
}

void Spear::Update() {
    if (!isFly) return;
    Enemy* enemy = target.Get();
    if (!enemy) {
        // The target is gone with its room: nothing left to hit.
        isFly = false;
        scene().Destroy(&gameObject());
        return;
    }
    GameObject& self = gameObject();
    const Vec3 aim = enemy->gameObject().position() + Vec3(0.0f, kAimHeight, 0.0f);
    const Vec3 here = self.position();
    const Vec3 toAim = aim - here;
    const float distance = glm::length(toAim);
    const float step = speed * Time::DeltaTime();
    const Vec3 next = distance <= step ? aim : here + toAim * (step / distance);
    self.SetPosition(next);
    if (distance > 0.0f) self.LookAt(aim);
    if (glm::distance(next, aim) >= kArriveDistance) return;

    isFly = false;
    const float damage = 0.5f * enemy->hpMax;
    enemy->ApplyDamage(damage, true, true);
    if (ParticleEffect* fx = enemy->hitEffect.Get()) fx->Play();
    scene().Destroy(&self);
    if (QuestManager* quests = QuestManager::Instance())
        quests->UpdateProgressQuest(QuestType::CollectPower, damage);
}

}  // namespace vm
