#include "services/MapWindow.h"

namespace vm {

void MapWindow::Awake() {
    Window::Awake();
    RegisterInstance(this);
}

bool MapWindow::CheckMensen() const {
    // TODO(MapWindow): true when some OrviaQuest of `quests` is in the Complete state.
    return false;
}

}  // namespace vm
