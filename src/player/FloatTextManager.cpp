/*
 * Collects floating text templates from the object's own hierarchy and spawns texts from them by
 * kind of number. The static calls go through the registered instance and the current
 * FloatingTextSystem, and show nothing if either is missing. The order of the template objects in
 * the scene is part of the contract, since GetCurrent picks them by index.
 */
#include "player/FloatTextManager.h"

#include "platform/engine/Random.h"
#include "player/Player.h"

#include "platform/effects/FloatingText.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace vm {

void FloatTextManager::Awake() {
    RegisterInstance(this);
    GameObject& self = gameObject();
    GameObject* first = self.child(0);
    // The templates are expected two levels down, under the first child of the first child.
    // Without that holder the list stays empty and Spawn shows nothing.
    GameObject* holder = first ? first->child(0) : nullptr;
    prefabs.clear();
    if (holder) {
        // Adds one entry per child, so that an index here equals the child's place in the holder.
        for (GameObject* child : holder->children())
            prefabs.emplace_back(child->GetComponent<FloatingTextTemplate>());
        holder->SetActive(false);
    }
    if (GameObject* f = self.Find("GUI/Fade")) fade = f->GetComponent<CanvasGroup>();
    currentIndex = 0;
    current = prefabs.empty() ? Ref<FloatingTextTemplate>() : prefabs[0];
}

void FloatTextManager::Start() {
    if (CanvasGroup* group = fade.Get()) group->alpha = 1.0f;
}

// Slot 0 is damage to the player, 1 damage to an enemy and 2 any other kind. With only two
// templates, the other kinds get null and Spawn drops the text.
FloatingTextTemplate* FloatTextManager::GetCurrent(NumberType numberType) const {
    std::size_t index = 2;
    if (numberType == NumberType::DamagePlayer) index = 0;
    if (numberType == NumberType::DamageEnemy) index = 1;
    return index < prefabs.size() ? prefabs[index].Get() : nullptr;
}

void FloatTextManager::Spawn(NumberType numberType, float lifetime, const Vec3& position,
                             std::string richText) {
    FloatTextManager* manager = Instance();
    FloatingTextTemplate* from = manager ? manager->GetCurrent(numberType) : nullptr;
    FloatingTextSystem* system = FloatingTextSystem::Current();
    if (!from || !system) return;
    // Written to the shared template, so it lasts: after a call with 2.0, a call with -1 for the
    // same kind also uses 2.0.
    if (lifetime >= 0.0f) from->lifetime = lifetime;
    system->Spawn(*from, position, std::move(richText));
}

void FloatTextManager::SpawnOverHero(std::string richText, float lifetime) {
    const Player* hero = Player::Instance();
    if (!hero) return;
    // A whole-number sideways shift keeps texts that follow each other closely from always landing
    // on the same spot.
    const float r = float(Random::Range(-1, 2));
    Spawn(NumberType::Other, lifetime, hero->gameObject().position() + Vec3(r, 2.0f, 0.0f),
          std::move(richText));
}

}  // namespace vm
