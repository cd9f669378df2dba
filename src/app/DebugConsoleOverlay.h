#pragma once
// DebugConsoleOverlay: draws the debug console (DebugConsole) with Dear ImGui as the last
// overlay pass, over the game's UI: a window listing the actions as buttons; a press runs the
// action after the console is drawn. It draws nothing while the console is closed.
//
// Pointer input reaches it first (AppInput): while the pointer is over the console window it
// takes the press and the game does not see it. Needs the window's GL context.

#include "platform/render/OverlayPass.h"

#include <string>

struct ImGuiContext;

namespace vm {

class DebugConsoleOverlay final : public IOverlayPass {
  public:
    DebugConsoleOverlay();
    ~DebugConsoleOverlay() override;
    DebugConsoleOverlay(const DebugConsoleOverlay&) = delete;
    DebugConsoleOverlay& operator=(const DebugConsoleOverlay&) = delete;

    void Draw(const Mat4& view, const Mat4& projection, const Viewport& viewport) override;

    // Window pixels. True when the console takes the event (the game must not see it).
    bool PointerDown(float x, float y);
    bool PointerMove(float x, float y);
    bool PointerUp(float x, float y);

  private:
    bool OverConsole(float x, float y) const;

    ImGuiContext* context_ = nullptr;
    bool pressed_ = false;  // a press began on the console: its release is the console's too
    bool held_ = false;     // the button as ImGui is told it
    bool heldSeen_ = false;
    bool releasePending_ = false;
    Vec2 pointer_{-1.0f};
    Vec2 consoleMin_{0.0f};
    Vec2 consoleMax_{-1.0f};
};

}  // namespace vm
