/*
 * Turns a window kind into text through a table indexed by its number, with a built string for
 * numbers that have no name.
 */
#include "ui/WindowType.h"

#include <array>
#include <string>

namespace vm {

std::string_view WindowTypeName(WindowType type) {
    // Entries must stay in the enum's numeric order, 0 to 18. The empty one holds place 15;
    // without it NotEnoughMoneyWindow (16) and those after it would get the wrong names.
    static constexpr std::array<std::string_view, 19> kNames{"JoyStickWindow",
                                                             "LoadScreenInGame",
                                                             "StatisticWindow",
                                                             "MainWindow",
                                                             "StatWindow",
                                                             "SettingWindow",
                                                             "ProgressMap",
                                                             "DailyTask",
                                                             "Shop",
                                                             "DefeatWindow",
                                                             "PauseWindow",
                                                             "RateWindow",
                                                             "DislikeWindow",
                                                             "DisconnectWindow",
                                                             "OrviaWindow",
                                                             "",
                                                             "NotEnoughMoneyWindow",
                                                             "FontainWindow",
                                                             "BossWindow"};
    // A negative number converts to a huge unsigned one, so the single bounds check below rejects
    // it as well.
    const auto i = static_cast<std::size_t>(type);
    if (i < kNames.size() && !kNames[i].empty()) return kNames[i];
    // The returned view needs storage that outlives the call. Each thread has one such string,
    // overwritten by its next unnamed kind, so a caller that keeps the text must copy it.
    thread_local std::string unnamed;
    unnamed = "WindowType(" + std::to_string(static_cast<int32_t>(type)) + ")";
    return unnamed;
}

}  // namespace vm
