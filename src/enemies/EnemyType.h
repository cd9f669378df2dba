#pragma once
// The kinds of enemy. Each template stores its own kind; the behaviour class follows it:
// OrcArcher -> RangeEnemy, OrcShaman -> MagEnemy, OrcPeon and OrcWarrior -> MeleeEnemy,
// OrcBoss -> OrcBoss.

#include "platform/content/EnumNames.h"

#include <array>
#include <cstdint>

namespace vm {

enum class EnemyType : int32_t {
    OrcArcher = 0,
    OrcPeon = 1,
    OrcShaman = 2,
    OrcWarrior = 3,
    OrcBoss = 4
};
VM_ENUM_NAMES(EnemyType, OrcArcher, OrcPeon, OrcShaman, OrcWarrior, OrcBoss);

inline constexpr std::array<EnemyType, 5> kEnemyTypes = {EnemyType::OrcArcher, EnemyType::OrcPeon,
                                                         EnemyType::OrcShaman,
                                                         EnemyType::OrcWarrior, EnemyType::OrcBoss};

}  // namespace vm
