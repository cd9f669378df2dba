#pragma once
// The main scene's window layout: one layer per window kind, each with its canvas (sorting
// order from the table in WindowLayout.cpp), group fader and hit-tester, all hidden, and the
// window manager with every kind registered. Kinds whose screens are not built yet get a plain
// Window, to be swapped for their own component as they arrive.

#include "ui/WindowType.h"

namespace vm {

class Scene;
class WindowManager;

WindowManager& BuildWindowLayout(Scene& scene);
// The canvas sorting order the layout gives a kind.
int WindowSortingOrder(WindowType type);

}  // namespace vm
