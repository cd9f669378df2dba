#pragma once
// UIConfig: the interface's shared configuration, held by the game data root. Sprites are
// names in the UI atlas (see art/UiArt.h); titles are localization keys.
//
// Default() gives the game's values: every stat, quest and tab kind has its icon, the tabs
// their title keys ("Window_title_" + the kind's name), the locked slot a grey tint.

#include "platform/ui/UiGeometry.h"
#include "ui/WindowType.h"

#include <cstdint>
#include <map>
#include <string>

namespace vm {

// Defined with the stats and the daily quests.
enum class StatType : int32_t;
enum class QuestType : int32_t;

using StatSprites = std::map<StatType, std::string>;
using QuestSprites = std::map<QuestType, std::string>;
using IconWindows = std::map<WindowType, std::string>;
using TitleNames = std::map<WindowType, std::string>;

struct UIConfig {
    StatSprites statSprites;
    IconWindows windowSprites;
    TitleNames namesWindow;
    QuestSprites questSprites;
    Color specialLockColor{0.35f, 0.35f, 0.4f, 0.85f};

    static UIConfig Default();
};

}  // namespace vm
