#include "root/GameWindows.h"

#include "hazards/FontainWindowBuilder.h"
#include "ui/LoadScreenBuilder.h"

namespace vm {

WindowBuilders GameWindowBuilders() {
    WindowBuilders builders;
    builders.Add(WindowType::LoadScreenInGame, BuildLoadScreenWindow);
    builders.Add(WindowType::FontainWindow, BuildFontainWindow);
    return builders;
}

}  // namespace vm
