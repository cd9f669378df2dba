#pragma once
// QuestManager: owner of the daily quests. Keeps the current set (four quests of different
// kinds and difficulties plus the all-daily quest), counts deeds into it, saves it as JSON
// under "Quests" after every change, and renews the whole set once a day at local midnight.
//
// The renewal is decided from the wall clock (Time::Now), not from frame time: a pause, a
// suspended game or a game closed across midnight renews on the first frame after midnight,
// once however many days went by. The last one created is QuestManager::Instance().

#include "core/Savable.h"
#include "core/SingleInstance.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "progression/Quest.h"
#include "progression/QuestConfig.h"
#include "progression/QuestTypes.h"

#include <memory>
#include <string_view>
#include <vector>

namespace vm {

class QuestManager : public Component, public KeepLastInstance<QuestManager> {
  public:
    static constexpr std::string_view kQuestsKey = "Quests";
    static constexpr std::string_view kFirstQuestKey = "FirstQuest";
    // Where an unreadable "Quests" text is kept before a fresh set replaces it.
    static constexpr std::string_view kUnreadableQuestsKey = "Quests_unreadable";

    // Registers and, unless one was given, loads the configuration (a broken file is logged
    // and leaves the configuration empty, so quests get no targets).
    void Awake() override;
    // Subscribes Save, reads the day start, loads or makes the set, fills the screen.
    void Start() override;
    // Renews the set once the local day of the last renewal is over.
    void Update() override;

    // Counts `valueProgress` on every quest of that kind.
    void UpdateProgressQuest(QuestType questType, float valueProgress);
    // Some quest is Complete and waits to be claimed.
    bool CheckMensen() const;
    bool ContainsQuest(int questType) const;
    // Seconds until the next renewal.
    float GetTimeLeft() const { return durationTime - currentTime; }
    // The renewal: the all-daily quest is made anew in place, every other quest is replaced in
    // place by a new one of the same difficulty and a freshly drawn kind; then the screen is
    // refilled and the list saved.
    void UpdateQuests();

    void Save();
    void Load();
    void Init();
    void InitTime();
    void AddNewQuest(QuesDifficult quesDifficult);
    void AddFirstQuest(QuestType questType, QuesDifficult quesDifficult, float maxProgress,
                       float rewardValue);
    // A kind from 0..7 drawn uniformly (never the all-daily quest), again while the list
    // holds it.
    int GetNewQuestType() const;

    // The start (00:00 local) of the day of the last renewal, whole seconds since 2000-01-01.
    SavableLong lastUpdateTime{"LastUpdateTimeForQuest"};
    // Bound for the save format; no rule of the quests reads it.
    SavableBool claimAllDaily{"CompleteAllDaily"};
    float currentTime = 0.0f;  // seconds since that day start
    float durationTime = 86400.0f;
    std::vector<QuestPtr> quests;
    std::shared_ptr<const QuestConfig> questConfig;

  private:
    void RefreshTime();
    // Easy, Medium, Hard and Random quests of drawn kinds.
    void AddDrawnQuests();
    // A fresh set after an unreadable text: four drawn quests and the all-daily quest.
    void AddFreshSet();
    Subscription saveOnUpdate_;
    Subscription collectGold_;
};

}  // namespace vm
