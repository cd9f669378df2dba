#pragma once
// WindowBuilders: which builder lays out the screen of each window kind. A builder gets the
// kind's layer (an object with its canvas, scaler, group fader and hit-tester, under the UI
// root) and adds the window component and its contents; it returns the window. Each screen has
// one builder file beside its window class; the composition root registers them all
// (root/GameWindows.cpp). A kind without a builder gets a plain Window.

#include "ui/WindowType.h"

#include <functional>
#include <map>

namespace vm {

class GameObject;
class Scene;
class Window;

using WindowBuilder = std::function<Window&(Scene& scene, GameObject& layer)>;

class WindowBuilders {
  public:
    // Registers (or replaces) the builder of `type`.
    void Add(WindowType type, WindowBuilder builder) { builders_[type] = std::move(builder); }
    // The builder of `type`, or null.
    const WindowBuilder* Find(WindowType type) const {
        auto it = builders_.find(type);
        return it == builders_.end() ? nullptr : &it->second;
    }

  private:
    std::map<WindowType, WindowBuilder> builders_;
};

}  // namespace vm
