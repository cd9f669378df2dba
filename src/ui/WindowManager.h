#pragma once
// WindowManager: opens and closes windows by kind (only what the game calls so far is declared
// here yet).

#include "core/SingleInstance.h"
#include "platform/engine/Component.h"
#include "ui/WindowType.h"

namespace vm {

class WindowManager : public Component, public KeepFirstInstance<WindowManager> {
  public:
    // Shows the window of that kind; `isGame` tells the in-game loading screen it starts a run.
    void OpenWindow(WindowType windowType, bool isGame);
};

}  // namespace vm
