/*
 * Connects the game layer's link interfaces to the objects of the running scene. Three adapters
 * without state of their own pass calls on to the quest manager, the data center and the level
 * catalogue, looking instances up at call time instead of keeping pointers. WireSeams then gives
 * each seam a function that returns its implementation.
 */
#include "root/GameSeams.h"

#include "core/AdRequestLinks.h"
#include "core/GameDataCenter.h"
#include "core/MenuShell.h"
#include "core/Seam.h"
#include "core/ServiceLinks.h"
#include "core/ShopLinks.h"
#include "core/TutorialMoments.h"
#include "dungeon/ManagerDung.h"
#include "progression/QuestManager.h"
#include "progression/Stat.h"
#include "progression/StatsConfig.h"
#include "tutorial/Tutor.h"
#include "ui/MainWindow.h"

namespace vm {
namespace {

// The ad window's links into the world: the quest manager and the level catalogue's event.
class WorldAdLinks final : public AdRequestLinks {
  public:
    void OnAdRequested() override {
        if (QuestManager* quests = QuestManager::Instance())
            quests->UpdateProgressQuest(QuestType::WatcherAD, 1.0f);
    }
    // The event is a static member handed out by reference, so subscribers attach to ManagerDung's
    // own event and need no instance to reach it.
    Event<>& MaxOpenedLevelRaised() override { return ManagerDung::OnChangeLvl; }
};

// The shop's links into the world: the wallet, the level catalogue and the stats' prices.
class WorldShopLinks final : public ShopLinks {
  public:
    ResourceData* Wallet() override {
        GameDataCenter* data = GameDataCenter::Instance();
        return data ? data->resourceData.get() : nullptr;
    }
    int MaxOpenedLvl() override { return ManagerDung::MaxOpenedLvl(); }
    // Adds up the gold part of every stat's current price: two stats at 100 and 250 gold give 350.
    // Without a data center or stats configuration the sum is 0.
    float StatPriceGoldSum() override {
        GameDataCenter* data = GameDataCenter::Instance();
        if (!data || !data->statsConfig) return 0.0f;
        float sum = 0.0f;
        for (const auto& [type, stat] : data->statsConfig->stats)
            sum += stat->GetCurrentCost()[ResourceType::Gold];
        return sum;
    }
};

// The services' links into the world: level numbers, the wallet, the quests, the catalogue.
class WorldServiceLinks final : public ServiceLinks {
  public:
    int MaxOpenedLvl() override { return ManagerDung::MaxOpenedLvl(); }
    int CurrentLvl() override { return ManagerDung::CurrentLvl(); }
    void AddResource(ResourceType type, float amount) override {
        if (GameDataCenter* data = GameDataCenter::Instance(); data && data->resourceData)
            data->resourceData->Add({type, amount});
    }
    void RenewDailyQuests() override {
        if (QuestManager* quests = QuestManager::Instance()) quests->UpdateQuests();
    }
    // Can raise the level but not lower it: with lvl at 5, a call with 3 changes nothing and a
    // call with 8 sets 8.
    void OpenLevelsUpTo(int lvl) override {
        if (ManagerDung* dung = ManagerDung::Instance(); dung && dung->lvl.Value() < lvl)
            dung->lvl.SetValue(lvl);
    }
};

}  // namespace

void WireSeams() {
    // Static storage keeps the adapters alive after this function returns, so the pointers given
    // out stay valid and the lambdas need no capture.
    static WorldAdLinks adLinks;
    static WorldShopLinks shopLinks;
    Seam<AdRequestLinks>::Wire([]() -> AdRequestLinks* { return &adLinks; });
    Seam<ShopLinks>::Wire([]() -> ShopLinks* { return &shopLinks; });
    static WorldServiceLinks serviceLinks;
    Seam<ServiceLinks>::Wire([]() -> ServiceLinks* { return &serviceLinks; });
    // The last two seams need no adapter. The instance is fetched when the lambda runs, so wiring
    // can come before MainWindow is created.
    Seam<TutorialMoments>::Wire([]() -> TutorialMoments* { return Tutor::Instance(); });
    Seam<MenuShell>::Wire([]() -> MenuShell* { return MainWindow::Instance(); });
}

}  // namespace vm
