#pragma once
// Quest: one daily quest. Its public fields are its save format (see QuestJson.h).
//
// A quest goes Active -> Complete (target reached) -> Claimed (reward taken); Complete and
// Claimed quests count no more deeds. A new quest has the kind None and everything else zero.
// Making a quest (Init) reads the quest manager's configuration, the highest opened level and
// the stat prices; claiming pays into the wallet of the game data center.

#include "economy/Cost.h"
#include "platform/engine/Event.h"
#include "progression/QuestTypes.h"

#include <memory>

namespace vm {

class Quest {
  public:
    // The all-daily quest always asks for four claims and pays 10 Gem.
    static constexpr float kAllDailyTarget = 4.0f;
    static constexpr float kAllDailyGem = 10.0f;

    virtual ~Quest() = default;

    // Raised after any quest's progress or state changes (the manager saves on it).
    static inline Event<> OnUpdateProgress;

    // Pays a Complete quest: analytics, the all-daily count, the reward into the wallet, then
    // Claimed. A quest that is not Complete pays nothing and changes nothing.
    virtual void ClaimReward();
    // Makes the quest Active of `questType`: the target and reward come from the configuration
    // for the difficulty (Random draws one of the first three); a non-zero `maxProgress` or
    // `rewardValue` (Gold) replaces them; the all-daily quest is always 0 of 4 for 10 Gem.
    // Progress is left as it was.
    virtual void Init(QuestType questType, QuesDifficult quesDifficult, float maxProgress,
                      float rewardValue);
    // The configured base Gold x (d + 1), plus the stat-price share once level 5 is open.
    virtual Cost CalculateReward(QuesDifficult quesDifficult);
    // Counts `value` on an Active quest, capped at the target (reaching it completes the quest).
    virtual void UpdateProgress(float value);

    // The reward arithmetic alone: base x (d + 1); when maxOpenedLvl > 4, R + R x statPriceSum
    // / 7000 (float arithmetic).
    static float RewardGold(float baseGold, QuesDifficult drawn, int maxOpenedLvl,
                            float statPriceSum);

    QuestType questType = QuestType::None;
    QuesDifficult quesDifficult = QuesDifficult::Easy;
    float progress = 0.0f;
    float maxProgress = 0.0f;
    Cost reward;
    StateQuest currentState = StateQuest::Claimed;
};

using QuestPtr = std::shared_ptr<Quest>;

}  // namespace vm
