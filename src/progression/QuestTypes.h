#pragma once
// The daily quests' kinds, difficulties and states. Their numbers are the save format of the
// quest list; their names build the quest screen's localization keys and the content's keys.

#include "core/StateQuest.h"
#include "platform/content/EnumNames.h"

#include <cstdint>

namespace vm {

// The deed each kind counts.
enum class QuestType : int32_t {
    CollectChest = 0,      // a chest opens
    KillEnemy = 1,         // an enemy dies
    TakingRoom = 2,        // the hero completes a room, corridors excepted
    TakingTrapRoom = 3,    // a trap room is completed
    CollectPower = 4,      // damage of the hero's hits
    CollectGold = 5,       // Gold added to the wallet
    CollectKeys = 6,       // a key is picked up
    WatcherAD = 7,         // an advertisement is requested
    CompleteAllDaily = 8,  // another daily quest's reward is claimed
    None = 100,            // a quest not yet made
};
VM_ENUM_NAMES(QuestType, CollectChest, KillEnemy, TakingRoom, TakingTrapRoom, CollectPower,
              CollectGold, CollectKeys, WatcherAD, CompleteAllDaily, None);

// Random is one of the first three, drawn when the quest is made (the quest keeps Random).
enum class QuesDifficult : int32_t { Easy = 0, Medium = 1, Hard = 2, Random = 3 };
VM_ENUM_NAMES(QuesDifficult, Easy, Medium, Hard, Random);

// StateQuest (Claimed, Active, Complete) is shared with the partner quests: core/StateQuest.h.

// The kinds a quest can count, CollectChest to CompleteAllDaily.
inline constexpr int kQuestKindCount = 9;

}  // namespace vm
