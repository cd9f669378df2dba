#pragma once
// WindowManager: the one registry from window kind to the window placed in the main scene.
// It opens and closes windows by kind and nothing more: no stack, no history, and opening a
// window never closes another.
//
// Registration keeps the first: the first manager created becomes Instance(); a later one does
// not replace it (until the first is destroyed).
//
// A kind with no window in `windows` (or whose window was destroyed) is a content error: the
// call logs "WindowManager: no window registered for <kind>", changes no window and returns
// false, so a caller that cares can tell. Windows are looked up on every call, never cached.

#include "core/SingleInstance.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/Window.h"
#include "ui/WindowType.h"

#include <map>

namespace vm {

using Windows = std::map<WindowType, Ref<Window>>;

class WindowManager : public Component, public KeepFirstInstance<WindowManager> {
  public:
    Windows windows;

    void Awake() override { RegisterInstance(this); }

    // The menu's tab bar, which sits above the layers that follow it: it raises OnTabPressed
    // after each tab press (with the tab's kind), and follows OnTabPressRequested by pressing
    // that tab as if the player had (the partner-quest pointer asks for ProgressMap).
    static inline Event<WindowType> OnTabPressed;
    static inline Event<WindowType> OnTabPressRequested;

    bool OpenWindow(WindowType windowType);
    bool OpenWindow(WindowType windowType, bool isGame);
    bool CloseWindow(WindowType windowType);
    // The registered window of a kind, or null.
    Window* Find(WindowType windowType) const;

  private:
    Window* Lookup(WindowType windowType) const;
};

}  // namespace vm
