#pragma once
// SkillLesson: the enemies the skill lesson froze. The lesson freezes them through Freeze, and
// the first Splash press releases exactly those (still alive) and no other enemy, so enemies
// of other levels or rooms never get a release they were not frozen for.

#include "platform/engine/Ref.h"

#include <vector>

namespace vm {

class Enemy;

class SkillLesson {
  public:
    // Freezes `enemy` for the lesson (StopEnemyForTutor(true)) and remembers it.
    static void Freeze(Enemy* enemy);
    // Releases (StopEnemyForTutor(false)) every enemy Freeze took, then forgets them.
    static void Release();
    static bool IsFrozen(const Enemy* enemy);
    static void Clear() { frozen_.clear(); }

  private:
    static inline std::vector<Ref<Enemy>> frozen_;
};

}  // namespace vm
