#include "app/DebugConsoleOverlay.h"

#include "platform/services/debug/DebugConsole.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

namespace vm {

DebugConsoleOverlay::DebugConsoleOverlay() {
    IMGUI_CHECKVERSION();
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing written beside the game
    io.FontGlobalScale = 2.0f;
    ImGui::StyleColorsDark();
    ImGui::GetStyle().ScaleAllSizes(2.0f);
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

DebugConsoleOverlay::~DebugConsoleOverlay() {
    ImGui::SetCurrentContext(context_);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(context_);
}

bool DebugConsoleOverlay::OverConsole(float x, float y) const {
    // The window's rectangle as last drawn: a press can land before ImGui saw the pointer move.
    return DebugConsole::Instance().IsOpen() && x >= consoleMin_.x && y >= consoleMin_.y &&
           x <= consoleMax_.x && y <= consoleMax_.y;
}

bool DebugConsoleOverlay::PointerDown(float x, float y) {
    pointer_ = {x, y};
    if (!OverConsole(x, y)) return false;
    pressed_ = true;
    held_ = true;
    heldSeen_ = false;
    releasePending_ = false;
    return true;
}

bool DebugConsoleOverlay::PointerMove(float x, float y) {
    pointer_ = {x, y};
    return pressed_;
}

bool DebugConsoleOverlay::PointerUp(float x, float y) {
    pointer_ = {x, y};
    if (!pressed_) return false;
    pressed_ = false;
    releasePending_ = true;
    return true;
}

void DebugConsoleOverlay::Draw(const Mat4&, const Mat4&, const Viewport& viewport) {
    DebugConsole& console = DebugConsole::Instance();
    if (!console.IsOpen()) return;
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(float(viewport.width), float(viewport.height));
    io.DeltaTime = 1.0f / 60.0f;
    // ImGui reads the button once a frame: a press and release within one frame (a quick tap)
    // must show it down for a frame, then up.
    if (releasePending_ && heldSeen_) {
        held_ = false;
        releasePending_ = false;
    }
    io.MousePos = ImVec2(pointer_.x, pointer_.y);
    io.MouseDown[0] = held_;
    if (held_) heldSeen_ = true;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(20, 20), ImGuiCond_FirstUseEver);
    std::string pressed;
    bool open = true;
    if (ImGui::Begin("Debug console", &open, ImGuiWindowFlags_AlwaysAutoResize)) {
        const ImVec2 pos = ImGui::GetWindowPos();
        const ImVec2 size = ImGui::GetWindowSize();
        consoleMin_ = {pos.x, pos.y};
        consoleMax_ = {pos.x + size.x, pos.y + size.y};
        for (const auto& entry : console.Actions())
            if (ImGui::Button(entry.name.c_str(), ImVec2(420, 0))) pressed = entry.name;
        if (console.Actions().empty()) ImGui::TextUnformatted("No actions registered");
    }
    ImGui::End();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    if (!open) console.SetOpen(false);
    // Run after drawing: an action may change what the list holds.
    if (!pressed.empty()) console.Run(pressed);
}

}  // namespace vm
