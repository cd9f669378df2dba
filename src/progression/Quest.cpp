/*
 * Builds a daily quest from configuration, counts deeds into it and pays it out once. Init draws
 * the difficulty, looks up the target and prices the reward through CalculateReward and
 * RewardGold. UpdateProgress and ClaimReward then change the state and raise the shared
 * OnUpdateProgress event, on which the manager saves and the quest rows redraw. Claiming an
 * ordinary quest also feeds the all-daily quest through the manager.
 */
#include "progression/Quest.h"

#include "core/GameDataCenter.h"
#include "dungeon/ManagerDung.h"
#include "platform/engine/Assert.h"
#include "platform/engine/Random.h"
#include "platform/services/Analytics.h"
#include "progression/QuestManager.h"

namespace vm {
namespace {

// The Gold of every stat's next price, summed.
float StatGoldPriceSum() {
    GameDataCenter* data = GameDataCenter::Instance();
    if (!data || !data->statsConfig) return 0.0f;
    float sum = 0.0f;
    for (const auto& [type, stat] : data->statsConfig->stats)
        sum += stat->GetCurrentCost()[ResourceType::Gold];
    return sum;
}

const QuestInfo* ConfiguredInfo(QuestType type) {
    QuestManager* manager = QuestManager::Instance();
    if (!manager || !manager->questConfig) return nullptr;
    return manager->questConfig->questData.Find(type);
}

}  // namespace

// With base 100, Medium and a price sum of 3500, level 4 gives 100 x 2 = 200, and level 5 gives
// 200 + 200 x 3500 / 7000 = 300.
float Quest::RewardGold(float baseGold, QuesDifficult drawn, int maxOpenedLvl, float statPriceSum) {
    float r = baseGold * float(int(drawn) + 1);
    if (maxOpenedLvl > 4) r = r + r * statPriceSum / 7000.0f;
    return r;
}

void Quest::Init(QuestType type, QuesDifficult difficult, float target, float rewardValue) {
    currentState = StateQuest::Active;
    questType = type;
    quesDifficult = difficult;
    // The drawn value picks the target and reward but is not stored, so a renewal that passes on
    // quesDifficult draws again.
    const QuesDifficult drawn =
        difficult == QuesDifficult::Random ? QuesDifficult(Random::Range(0, 3)) : difficult;

    const QuestInfo* info = ConfiguredInfo(type);
    const int32_t* configured = info ? info->values.Find(drawn) : nullptr;
    VM_CHECK(configured != nullptr, "quest configuration has no target for {} {}", EnumName(type),
             EnumName(drawn));
    maxProgress = configured ? float(*configured) : 0.0f;
    // CalculateReward reads the questType member, which must therefore be set by now.
    reward = CalculateReward(drawn);

    // Zero stands for "not given" in both arguments, so the configured values remain.
    if (target != 0.0f) maxProgress = target;
    if (rewardValue != 0.0f) reward = Cost{{ResourceType::Gold, rewardValue}};
    if (type == QuestType::CompleteAllDaily) {
        reward = Cost{{ResourceType::Gem, kAllDailyGem}};
        // The manager renews this quest in the same object, so its old count must be cleared here;
        // other kinds start in a new Quest.
        progress = 0.0f;
        maxProgress = kAllDailyTarget;
    }
}

Cost Quest::CalculateReward(QuesDifficult difficult) {
    const QuestInfo* info = ConfiguredInfo(questType);
    const float baseGold = info ? info->reward[ResourceType::Gold] : 0.0f;
    const int maxLvl = ManagerDung::MaxOpenedLvl();
    const float statSum = maxLvl > 4 ? StatGoldPriceSum() : 0.0f;
    return Cost{{ResourceType::Gold, RewardGold(baseGold, difficult, maxLvl, statSum)}};
}

void Quest::UpdateProgress(float value) {
    if (currentState != StateQuest::Active) return;
    progress = progress + value;
    // A quest at 3 of 4 that gets 5 ends at 4 and Complete, before the event lets the manager save
    // it.
    if (progress >= maxProgress) {
        currentState = StateQuest::Complete;
        progress = maxProgress;
    }
    OnUpdateProgress.Raise();
}

void Quest::ClaimReward() {
    // Only a waiting reward is paid: a Claimed quest's row may still be pressed.
    if (currentState != StateQuest::Complete) return;
    const AnalyticsParams level{{"Level", ManagerDung::MaxOpenedLvl()}};
    // The all-daily quest must not count its own claim, so only the other kinds report to the
    // manager.
    if (questType == QuestType::CompleteAllDaily) {
        Analytics::Instance().LogEvent("Complete_All_Daily_Quests", level);
    } else {
        Analytics::Instance().LogEvent("Claim_Daily_Quest", level);
        if (QuestManager* manager = QuestManager::Instance())
            manager->UpdateProgressQuest(QuestType::CompleteAllDaily, 1.0f);
    }
    GameDataCenter* data = GameDataCenter::Instance();
    if (VM_CHECK(data && data->resourceData, "no wallet to pay the quest reward into"))
        data->resourceData->Add(reward);
    // The state changes before the event is raised, so the save it triggers records the quest as
    // Claimed.
    currentState = StateQuest::Claimed;
    OnUpdateProgress.Raise();
}

}  // namespace vm
