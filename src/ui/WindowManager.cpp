/*
 * Each open or close call goes through Lookup, which adds an error log to Find, and then calls the
 * window's virtual show or hide operation.
 */
#include "ui/WindowManager.h"

#include "platform/engine/Log.h"

namespace vm {

Window* WindowManager::Find(WindowType windowType) const {
    auto it = windows.find(windowType);
    // Null both for a kind never registered and for a window since destroyed; Find stays silent
    // either way.
    return it == windows.end() ? nullptr : it->second.Get();
}

Window* WindowManager::Lookup(WindowType windowType) const {
    Window* w = Find(windowType);
    if (!w) Log::Error("WindowManager: no window registered for {}", WindowTypeName(windowType));
    return w;
}

bool WindowManager::OpenWindow(WindowType windowType) {
    Window* w = Lookup(windowType);
    if (w) w->ShowWindow();
    return w != nullptr;
}

bool WindowManager::OpenWindow(WindowType windowType, bool isGame) {
    Window* w = Lookup(windowType);
    if (w) w->ShowWindow(isGame);
    return w != nullptr;
}

bool WindowManager::CloseWindow(WindowType windowType) {
    Window* w = Lookup(windowType);
    if (w) w->HideWindow();
    return w != nullptr;
}

}  // namespace vm
