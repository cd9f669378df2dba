/*
 * Fills the default tables from stat kinds, quest kinds and window tabs to sprite names and title
 * keys. The values are put together from a prefix and a name, so stat 0 becomes "Stat_SpeedMove"
 * and quest 8 "Quest_CompleteAllDaily".
 */
#include "ui/UIConfig.h"

#include <utility>

namespace vm {

UIConfig UIConfig::Default() {
    UIConfig c;
    // Stat and quest kinds by number, in the order the stats and quests define them.
    const char* stats[] = {"SpeedMove",
                           "StartPower",
                           "AddResForKillEnemy",
                           "AddResForRoom",
                           "ValueChest",
                           "ValueBonusPowerForKill",
                           "ChanceBonusPowerForKill"};
    // The position in the array is the enum's number, so inserting a name in the middle would
    // shift the sprites of those after it.
    for (int32_t i = 0; i < int32_t(std::size(stats)); ++i)
        c.statSprites[static_cast<StatType>(i)] = std::string("Stat_") + stats[i];
    const char* quests[] = {"CollectChest",   "KillEnemy",    "TakingRoom",
                            "TakingTrapRoom", "CollectPower", "CollectGold",
                            "CollectKeys",    "WatcherAD",    "CompleteAllDaily"};
    for (int32_t i = 0; i < int32_t(std::size(quests)); ++i)
        c.questSprites[static_cast<QuestType>(i)] = std::string("Quest_") + quests[i];
    for (WindowType tab : {WindowType::MainWindow, WindowType::StatWindow, WindowType::ProgressMap,
                           WindowType::DailyTask, WindowType::Shop, WindowType::SettingWindow}) {
        // SettingWindow yields "Window_title_SettingWindow", the same key that BuildSettingWindow
        // gives its card.
        const std::string name(WindowTypeName(tab));
        c.windowSprites[tab] = "Window_" + name;
        c.namesWindow[tab] = "Window_title_" + name;
    }
    return c;
}

}  // namespace vm
