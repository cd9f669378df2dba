#pragma once
// QuestManager: owner of the daily quests (only what the wallet needs is declared here yet).

#include "core/SingleInstance.h"
#include "platform/engine/Component.h"

#include <cstdint>

namespace vm {

enum class QuestType : int32_t {
    CollectChest = 0,
    KillEnemy = 1,
    TakingRoom = 2,
    TakingTrapRoom = 3,
    CollectPower = 4,
    CollectGold = 5,
    CollectKeys = 6,
    WatcherAD = 7,
    CompleteAllDaily = 8,
    None = 100,
};

class QuestManager : public Component, public KeepLastInstance<QuestManager> {
  public:
    void Awake() override { RegisterInstance(this); }

    // Advances every active quest of `questType` by `value`.
    void UpdateProgressQuest(QuestType questType, float value);
};

}  // namespace vm
