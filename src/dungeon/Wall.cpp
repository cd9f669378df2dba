/*
 * Swaps a wall's looks by switching objects on and off, and lifts the new look into place with a
 * tween.
 */
#include "dungeon/Wall.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/tween/Tween.h"

namespace vm {
namespace {
void PickVariant(const std::vector<Ref<GameObject>>& variants) {
    if (variants.size() < 2) return;
    // The upper bound is exclusive, so pick is 0 or 1 and 1 - pick is the other one: pick 0 shows
    // entry 0 and hides entry 1.
    const int pick = Random::Range(0, 2);
    if (GameObject* shown = variants[std::size_t(pick)].Get()) shown->SetActive(true);
    if (GameObject* hidden = variants[std::size_t(1 - pick)].Get()) hidden->SetActive(false);
}
}  // namespace

void Wall::InitBadWall() {
    PickVariant(badVariants);
}

void Wall::InitNormalWall() {
    PickVariant(normalVariants);
}

void Wall::OnNormalWall() {
    if (GameObject* fx = changeEffect.Get()) fx->SetActive(true);
    if (GameObject* bad = badWall.Get()) bad->SetActive(false);
    GameObject* normal = normalWall.Get();
    if (!normal) return;
    // Lowered first because the relative tween adds the 2 units back: a wall at y 0 drops to -2
    // and ends at 0.
    normal->SetLocalPosition(normal->localPosition() - Vec3(0, 2.0f, 0));
    normal->SetActive(true);
    Tween::MoveAxis(normalWall, Axis::Y, 2.0f, 0.2f).SetRelative().SetEase(Ease::OutBack);
}

}  // namespace vm
