/*
 * Each enemy is listed once, so a release undoes exactly the stops made here.
 */
#include "progression/SkillLesson.h"

#include "enemies/Enemy.h"

namespace vm {

void SkillLesson::Freeze(Enemy* enemy) {
    if (!enemy || IsFrozen(enemy)) return;
    enemy->StopEnemyForTutor(true);
    frozen_.emplace_back(enemy);
}

void SkillLesson::Release() {
    // The list is emptied before the calls, so a Freeze made during them lands in a fresh list and
    // is kept.
    std::vector<Ref<Enemy>> frozen = std::move(frozen_);
    frozen_.clear();
    for (const Ref<Enemy>& ref : frozen)
        if (Enemy* enemy = ref.Get()) enemy->StopEnemyForTutor(false);
}

bool SkillLesson::IsFrozen(const Enemy* enemy) {
    for (const Ref<Enemy>& ref : frozen_)
        if (ref.Get() == enemy) return true;
    return false;
}

}  // namespace vm
