#include "ui/WindowManager.h"

namespace vm {

void WindowManager::OpenWindow(WindowType /*windowType*/, bool /*isGame*/) {
    // TODO(WindowManager): look the window up in `windows` and call its ShowWindow(isGame).
}

}  // namespace vm
