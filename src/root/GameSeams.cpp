#include "root/GameSeams.h"

#include "core/AdRequestLinks.h"
#include "core/GameDataCenter.h"
#include "core/MenuShell.h"
#include "core/Seam.h"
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
    float StatPriceGoldSum() override {
        GameDataCenter* data = GameDataCenter::Instance();
        if (!data || !data->statsConfig) return 0.0f;
        float sum = 0.0f;
        for (const auto& [type, stat] : data->statsConfig->stats)
            sum += stat->GetCurrentCost()[ResourceType::Gold];
        return sum;
    }
};

}  // namespace

void WireSeams() {
    static WorldAdLinks adLinks;
    static WorldShopLinks shopLinks;
    Seam<AdRequestLinks>::Wire([]() -> AdRequestLinks* { return &adLinks; });
    Seam<ShopLinks>::Wire([]() -> ShopLinks* { return &shopLinks; });
    Seam<TutorialMoments>::Wire([]() -> TutorialMoments* { return Tutor::Instance(); });
    Seam<MenuShell>::Wire([]() -> MenuShell* { return MainWindow::Instance(); });
}

}  // namespace vm
