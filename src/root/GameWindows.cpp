#include "root/GameWindows.h"

#include "ui/LoadScreenBuilder.h"

namespace vm {

WindowBuilders GameWindowBuilders() {
    WindowBuilders builders;
    builders.Add(WindowType::LoadScreenInGame, BuildLoadScreenWindow);
    return builders;
}

}  // namespace vm
