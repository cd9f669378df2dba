#include "root/GameWindows.h"

#include "services/MapWindowBuilder.h"
#include "services/OrviaWindowBuilder.h"
#include "ui/LoadScreenBuilder.h"

namespace vm {

WindowBuilders GameWindowBuilders() {
    WindowBuilders builders;
    builders.Add(WindowType::LoadScreenInGame, BuildLoadScreenWindow);
    builders.Add(WindowType::ProgressMap, BuildMapWindow);
    builders.Add(WindowType::OrviaWindow, BuildOrviaWindow);
    return builders;
}

}  // namespace vm
