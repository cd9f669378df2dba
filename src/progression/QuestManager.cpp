#include "progression/QuestManager.h"

#include "core/FloatExtension.h"
#include "economy/Resource.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/store/Store.h"
#include "progression/DailyWindow.h"
#include "progression/QuestJson.h"

#include <algorithm>

namespace vm {

void QuestManager::Awake() {
    RegisterInstance(this);
    // Gold collected anywhere advances the gold quest of the registered manager.
    collectGold_ = Resource::Added.Subscribe([this](ResourceType type, float value) {
        if (type == ResourceType::Gold && Instance() == this)
            UpdateProgressQuest(QuestType::CollectGold, value);
    });
    if (questConfig) return;
    auto config = QuestConfig::Load();
    if (config) {
        questConfig = std::make_shared<const QuestConfig>(std::move(config.value()));
    } else {
        Log::Error("quest configuration did not load:\n{}", config.ErrorText());
        questConfig = std::make_shared<const QuestConfig>();
    }
}

void QuestManager::Start() {
    saveOnUpdate_ = Quest::OnUpdateProgress.Subscribe([this] { Save(); });
    InitTime();
    Load();
    Init();
}

void QuestManager::Init() {
    if (DailyWindow* window = DailyWindow::Instance()) window->Init();
}

void QuestManager::InitTime() {
    if (lastUpdateTime.Value() == 0)
        lastUpdateTime.SetValue(FloatExtension::TotalSeconds(Time::Today()));
    RefreshTime();
}

void QuestManager::RefreshTime() {
    currentTime = float(FloatExtension::TotalSeconds(Time::Now()) - lastUpdateTime.Value());
}

void QuestManager::Update() {
    RefreshTime();
    if (currentTime < durationTime) return;
    currentTime = 0.0f;
    lastUpdateTime.SetValue(FloatExtension::TotalSeconds(Time::Today()));
    UpdateQuests();
}

void QuestManager::UpdateQuests() {
    for (auto& quest : quests) {
        if (quest->questType == QuestType::CompleteAllDaily) {
            quest->Init(QuestType::CompleteAllDaily, QuesDifficult::Easy, Quest::kAllDailyTarget,
                        0);
            continue;
        }
        const QuesDifficult difficulty = quest->quesDifficult;
        // The empty quest takes the place first, so its predecessor's kind may come again.
        quest = std::make_shared<Quest>();
        quest->Init(QuestType(GetNewQuestType()), difficulty, 0, 0);
    }
    if (DailyWindow* window = DailyWindow::Instance()) {
        window->Init();
        window->SortItems();
    }
    Save();
}

void QuestManager::UpdateProgressQuest(QuestType questType, float valueProgress) {
    // A copy: counting may save, and a handler may renew the list.
    const auto current = quests;
    for (const auto& quest : current)
        if (quest->questType == questType) quest->UpdateProgress(valueProgress);
}

bool QuestManager::CheckMensen() const {
    return std::any_of(quests.begin(), quests.end(),
                       [](const QuestPtr& q) { return q->currentState == StateQuest::Complete; });
}

bool QuestManager::ContainsQuest(int questType) const {
    return std::any_of(quests.begin(), quests.end(),
                       [&](const QuestPtr& q) { return int(q->questType) == questType; });
}

int QuestManager::GetNewQuestType() const {
    int kind = 0;
    // The all-daily quest is never drawn: the set holds exactly one, made on its own.
    do {
        kind = Random::Range(0, kQuestKindCount);
    } while (kind == int(QuestType::CompleteAllDaily) || ContainsQuest(kind));
    return kind;
}

void QuestManager::AddNewQuest(QuesDifficult quesDifficult) {
    auto quest = std::make_shared<Quest>();
    quest->Init(QuestType(GetNewQuestType()), quesDifficult, 0, 0);
    quests.push_back(std::move(quest));
}

void QuestManager::AddFirstQuest(QuestType questType, QuesDifficult quesDifficult,
                                 float maxProgress, float rewardValue) {
    auto quest = std::make_shared<Quest>();
    quest->Init(questType, quesDifficult, maxProgress, rewardValue);
    quests.push_back(std::move(quest));
}

void QuestManager::AddDrawnQuests() {
    for (QuesDifficult d :
         {QuesDifficult::Easy, QuesDifficult::Medium, QuesDifficult::Hard, QuesDifficult::Random})
        AddNewQuest(d);
}

void QuestManager::AddFreshSet() {
    AddDrawnQuests();
    AddFirstQuest(QuestType::CompleteAllDaily, QuesDifficult::Easy, Quest::kAllDailyTarget, 0);
}

void QuestManager::Load() {
    IKeyValueStore& store = Store::Get();
    const std::string text = store.GetString(kQuestsKey);
    quests.clear();
    if (!text.empty()) {
        std::string error;
        if (auto read = QuestJson::Read(text, error)) {
            quests = std::move(*read);
            return;
        }
        // Keep the player's text for a later look, and give them a playable set.
        Log::Error("saved daily quests cannot be read ({}); kept under \"{}\", making a fresh set",
                   error, kUnreadableQuestsKey);
        store.SetString(kUnreadableQuestsKey, text);
        AddFreshSet();
        Save();
        return;
    }
    if (store.HasKey(kFirstQuestKey)) {
        // With its all-daily quest, like every other set, so the screen's top row has one.
        AddFreshSet();
        Save();
        return;
    }
    store.SetInt(kFirstQuestKey, 1);
    (void)store.Save();  // a failed save is logged by the store and retried at the next one
    AddFirstQuest(QuestType::KillEnemy, QuesDifficult::Easy, 4, 100);
    AddFirstQuest(QuestType::TakingRoom, QuesDifficult::Medium, 12, 100);
    AddFirstQuest(QuestType::WatcherAD, QuesDifficult::Hard, 1, 100);
    AddFirstQuest(QuestType::CollectPower, QuesDifficult::Random, 80, 200);
    AddFirstQuest(QuestType::CompleteAllDaily, QuesDifficult::Easy, 4, 0);
    Save();
}

void QuestManager::Save() {
    IKeyValueStore& store = Store::Get();
    store.SetString(kQuestsKey, QuestJson::Write(quests));
    (void)store.Save();  // a failed save is logged by the store and retried at the next one
}

}  // namespace vm
