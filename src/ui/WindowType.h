#pragma once
// Every window kind; the window manager opens and closes windows by these.

#include <cstdint>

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
    // 15 is reserved: no window.
    NotEnoughMoneyWindow = 16,
    FontainWindow = 17,
    BossWindow = 18,
};

}  // namespace vm
