#pragma once
// The main scene's window layout: one layer per window kind, each with its canvas (sorting
// order from the table in WindowLayout.cpp), group fader and hit-tester, its screen laid out by
// the kind's builder (WindowBuilders.h; a plain Window for a kind without one), all hidden, and
// the window manager with every kind registered.

#include "ui/WindowType.h"

namespace vm {

class Scene;
class WindowBuilders;
class WindowManager;

WindowManager& BuildWindowLayout(Scene& scene, const WindowBuilders& builders);
// The canvas sorting order the layout gives a kind.
int WindowSortingOrder(WindowType type);

}  // namespace vm
