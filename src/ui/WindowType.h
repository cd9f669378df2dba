#pragma once
// Every full-screen or overlay screen of the game, by kind. The numbers are fixed (15 is
// reserved and never has a window); they are not saved anywhere.

#include <cstdint>
#include <string_view>

namespace vm {

enum class WindowType : int32_t {
    JoyStickWindow = 0,
    LoadScreenInGame = 1,
    StatisticWindow = 2,
    MainWindow = 3,
    StatWindow = 4,
    SettingWindow = 5,
    ProgressMap = 6,
    DailyTask = 7,
    Shop = 8,
    DefeatWindow = 9,
    PauseWindow = 10,
    RateWindow = 11,
    DislikeWindow = 12,
    DisconnectWindow = 13,
    OrviaWindow = 14,
    // 15 is reserved.
    NotEnoughMoneyWindow = 16,
    FontainWindow = 17,
    BossWindow = 18,
};

// Every kind that has a window, in numeric order.
inline constexpr WindowType kAllWindowTypes[] = {
    WindowType::JoyStickWindow,       WindowType::LoadScreenInGame, WindowType::StatisticWindow,
    WindowType::MainWindow,           WindowType::StatWindow,       WindowType::SettingWindow,
    WindowType::ProgressMap,          WindowType::DailyTask,        WindowType::Shop,
    WindowType::DefeatWindow,         WindowType::PauseWindow,      WindowType::RateWindow,
    WindowType::DislikeWindow,        WindowType::DisconnectWindow, WindowType::OrviaWindow,
    WindowType::NotEnoughMoneyWindow, WindowType::FontainWindow,    WindowType::BossWindow,
};

// The kind's name as spelled above ("MainWindow"); "WindowType(15)" for a number without one.
std::string_view WindowTypeName(WindowType type);

}  // namespace vm
