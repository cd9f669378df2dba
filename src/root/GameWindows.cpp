/*
 * Fills a table that pairs window types with the functions that build their screens. No window is
 * created here: the functions are only stored, and the main scene passes the table to its window
 * layout.
 */
#include "root/GameWindows.h"

#include "dungeon/StatisticWindowBuilder.h"
#include "hazards/FontainWindowBuilder.h"
#include "player/DefeatWindowBuilder.h"
#include "progression/DailyWindowBuilder.h"
#include "progression/NotEnoughMoneyWindowBuilder.h"
#include "progression/StatsWindowBuilder.h"
#include "services/MapWindowBuilder.h"
#include "services/OrviaWindowBuilder.h"
#include "services/ShopWindowBuilder.h"
#include "ui/DialogBuilders.h"
#include "ui/LoadScreenBuilder.h"
#include "ui/MainWindowBuilder.h"
#include "ui/SettingWindowBuilder.h"

namespace vm {

WindowBuilders GameWindowBuilders() {
    WindowBuilders builders;
    // A type without an entry here has no builder in the table, so a new window kind needs its Add
    // line as well as its include.
    builders.Add(WindowType::LoadScreenInGame, BuildLoadScreenWindow);
    builders.Add(WindowType::FontainWindow, BuildFontainWindow);
    builders.Add(WindowType::StatisticWindow, BuildStatisticWindow);
    builders.Add(WindowType::DefeatWindow, BuildDefeatWindow);
    builders.Add(WindowType::StatWindow, BuildStatsWindow);
    builders.Add(WindowType::NotEnoughMoneyWindow, BuildNotEnoughMoneyWindow);
    builders.Add(WindowType::DailyTask, BuildDailyWindow);
    // The main scene looks this type up and casts the result to ShopWindow to hand it the shop
    // packs; if the builder made another class, the cast would give null and the packs would be
    // skipped.
    builders.Add(WindowType::Shop, BuildShopWindow);
    builders.Add(WindowType::MainWindow, BuildMainWindow);
    builders.Add(WindowType::SettingWindow, BuildSettingWindow);
    builders.Add(WindowType::PauseWindow, BuildPauseWindow);
    builders.Add(WindowType::RateWindow, BuildRateUsWindow);
    builders.Add(WindowType::DislikeWindow, BuildDislikeWindow);
    builders.Add(WindowType::DisconnectWindow, BuildDisconnectWindow);
    builders.Add(WindowType::BossWindow, BuildBossWindow);
    builders.Add(WindowType::ProgressMap, BuildMapWindow);
    builders.Add(WindowType::OrviaWindow, BuildOrviaWindow);
    return builders;
}

}  // namespace vm
