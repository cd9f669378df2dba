#pragma once
// DesktopWindow: the game's SDL2 window with an OpenGL 3.3 core context.
//
// Resizable, high-DPI aware (rendering uses the drawable size in pixels), vsync on request,
// fullscreen toggled by F11 or Alt+Enter. Events are pumped once per frame: mouse, wheel,
// touch, keyboard, typed text and a game controller's left stick and buttons go to an
// IInputSink; closing the window ends the pump. The system's text input (IME, on-screen
// keyboard) is off until SetTextInput turns it on, so letter keys stay game keys. One window per
// process; SDL is shut down with it.

#include "platform/render/InputSink.h"
#include "platform/render/RenderCamera.h"

#include <memory>
#include <string>

struct SDL_Window;
struct _SDL_GameController;

namespace vm {

struct WindowOptions {
    std::string title = "Vaultmire";
    int width = 1280;  // in window points
    int height = 720;
    bool vsync = true;
    bool fullscreen = false;
    bool hidden = false;  // tests render without showing a window
    // SDL video driver ("x11", "wayland", "offscreen", ...); empty: SDL's choice (which honours
    // SDL_VIDEODRIVER). Drivers that show nothing (offscreen, dummy) are used only when named
    // here or in SDL_VIDEODRIVER; otherwise their start counts as "no display".
    std::string videoDriver;
};

class DesktopWindow {
  public:
    // Opens the window and makes its GL context current; null (with the reason in *error)
    // when there is no display or no GL 3.3 core context.
    static std::unique_ptr<DesktopWindow> Open(const WindowOptions& options, std::string* error);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Handles pending events, forwarding input to `sink` (may be null). False once the window
    // was asked to close.
    bool PumpEvents(IInputSink* sink);
    void SetFullscreen(bool fullscreen);
    // Turns the system's text input on while a field is edited (SDL_StartTextInput) and off
    // after (SDL_StopTextInput); calls that change nothing cost nothing.
    void SetTextInput(bool on);
    bool fullscreen() const { return fullscreen_; }
    // The drawable area in pixels.
    Viewport DrawableViewport() const;
    // Presents the frame, then waits for the one before it to finish (one frame in flight).
    void Swap();

    const std::string& videoDriver() const { return driver_; }
    const std::string& glRenderer() const { return glRenderer_; }
    SDL_Window* handle() const { return window_; }

  private:
    DesktopWindow() = default;
    void OpenControllers();
    float PixelsPerPoint() const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    void* frameFence_ = nullptr;  // GLsync of the last presented frame
    _SDL_GameController* controller_ = nullptr;
    bool fullscreen_ = false;
    bool closed_ = false;
    bool textInput_ = false;
    float stickX_ = 0.0f, stickY_ = 0.0f;
    std::string driver_;
    std::string glRenderer_;
};

}  // namespace vm
