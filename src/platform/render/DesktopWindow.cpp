/*
 * Opens an SDL window with an OpenGL context and turns SDL's event queue into calls on an input
 * sink. Open builds everything in a fixed order (video driver, GL attributes, window, context,
 * controller) and undoes its work on failure; the destructor takes it down again. PumpEvents is
 * then called repeatedly: it drains the queue, converts mouse and touch positions to drawable
 * pixels, and keeps the closed, fullscreen and stick state between calls.
 */
#include "platform/render/DesktopWindow.h"

#include "platform/engine/Log.h"
#include "platform/gl/GlHeaders.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace vm {
namespace {

// Fraction of full tilt below which an axis reads as zero, so a stick resting slightly off centre
// causes no drift.
constexpr float kStickDeadZone = 0.2f;

float StickAxis(Sint16 raw) {
    const float v = std::max(-1.0f, float(raw) / 32767.0f);
    if (std::fabs(v) < kStickDeadZone) return 0.0f;
    // Rescale so the stick still reaches 1 at full tilt.
    return (v - std::copysign(kStickDeadZone, v)) / (1.0f - kStickDeadZone);
}

}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const WindowOptions& options,
                                                   std::string* error) {
    // Each failing exit of Open returns through here. The reason arrives as a finished string, so
    // SDL's error text has been copied before the subsystems are shut down.
    auto fail = [&](const std::string& why) -> std::unique_ptr<DesktopWindow> {
        if (error) *error = why;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        return nullptr;
    };
    // SDL picks its driver while the video subsystem starts, so the hint has to be set before
    // that.
    if (!options.videoDriver.empty())
        SDL_SetHint(SDL_HINT_VIDEODRIVER, options.videoDriver.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fail(std::string("no display: ") + SDL_GetError());
    // With no display SDL settles on a driver that shows nothing; a player would get an
    // invisible game, so those count only when asked for by name.
    const std::string chosen = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // A driver counts as asked for whether the name came from the options or from the environment.
    const bool named = !options.videoDriver.empty() || SDL_getenv("SDL_VIDEODRIVER");
    if (!named && (chosen == "offscreen" || chosen == "dummy"))
        return fail("no display (only the '" + chosen + "' video driver started)");

    // These are requests that SDL reads when it creates the window and the context, so they must
    // be set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    // The constructor is private, which rules out std::make_unique here.
    std::unique_ptr<DesktopWindow> window(new DesktopWindow());
    window->driver_ = chosen;
    window->window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.width, options.height, flags);
    if (!window->window_) return fail(std::string("cannot create a window: ") + SDL_GetError());
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        // The message is copied first because destroying the window may replace SDL's current
        // error.
        std::string why = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(window->window_);
        // Cleared so that the destructor, which runs as this function returns, does not destroy
        // the window a second time.
        window->window_ = nullptr;
        return fail(why);
    }
    SDL_GL_MakeCurrent(window->window_, window->context_);
    // A refusal is worth a warning only when vsync was wanted.
    if (SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0 && options.vsync)
        Log::Warning("DesktopWindow: vsync unavailable: {}", SDL_GetError());
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    window->glRenderer_ = renderer ? renderer : "unknown";
    // Applied to the finished window, so a refusal only logs a warning and the game starts
    // windowed.
    if (options.fullscreen) window->SetFullscreen(true);

    // A missing controller subsystem only costs the stick.
    SDL_StopTextInput();  // SDL starts with it on; fields turn it on while they are edited
    // Picks up a controller that is already plugged in; later ones arrive as device events in
    // PumpEvents.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
        window->OpenControllers();
    else
        Log::Warning("DesktopWindow: no game controller support: {}", SDL_GetError());
    return window;
}

// The context goes before the window it was created for. Null members are skipped, so a window
// that Open gave up on halfway can be destroyed too.
DesktopWindow::~DesktopWindow() {
    if (controller_) SDL_GameControllerClose(controller_);
    if (frameFence_) glDeleteSync(static_cast<GLsync>(frameFence_));
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

// Keeps at most one controller open: the first in SDL's order that has a game controller mapping
// and opens successfully. Plain joysticks and devices that fail to open are passed over. With a
// controller already open it does nothing, so it can be called on each device arrival.
void DesktopWindow::OpenControllers() {
    if (controller_) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        controller_ = SDL_GameControllerOpen(i);
        if (controller_) {
            Log::Debug("DesktopWindow: game controller '{}'", SDL_GameControllerName(controller_));
            return;
        }
    }
}

// Ratio of drawable pixels to window points, taken from the width and used for both axes. A window
// 1280 points wide with a 2560 pixel drawable gives 2. A zero width gives 1 instead of a division
// by zero.
float DesktopWindow::PixelsPerPoint() const {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    return w > 0 ? float(pw) / float(w) : 1.0f;
}

// Each side is at least 1, so callers can divide by it even when the drawable reports no size.
Viewport DesktopWindow::DrawableViewport() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {0, 0, std::max(1, w), std::max(1, h)};
}

// The flag follows only a change SDL accepted, because the F11 toggle works out its next state
// from it. The desktop variant covers the screen without switching the display's video mode.
void DesktopWindow::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        fullscreen_ = fullscreen;
    else
        Log::Warning("DesktopWindow: cannot change fullscreen: {}", SDL_GetError());
}

void DesktopWindow::Swap() {
    // Nobody sees the offscreen driver's window, and its swap leaks a colour buffer a frame
    // (about 3.7 MB at 1280x720) in Mesa's surfaceless EGL path. Finishing the frame keeps
    // the timing of a real present without the leak.
    if (driver_ == "offscreen") {
        glFinish();
        return;
    }
    SDL_GL_SwapWindow(window_);
}

// The flag starts false, matching the SDL_StopTextInput call in Open, so the early return holds
// from the first call on.
void DesktopWindow::SetTextInput(bool on) {
    if (on == textInput_) return;
    textInput_ = on;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// Drains the whole queue. Without a sink, closing, the fullscreen keys and controller changes are
// still handled. Nothing resets closed_, so after the first false each later call returns false as
// well.
bool DesktopWindow::PumpEvents(IInputSink* sink) {
    // Both sizes are read once per call; a resize met while draining counts from the next call.
    const float scale = PixelsPerPoint();
    const Viewport drawable = DrawableViewport();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                closed_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && sink)
                    sink->Lifecycle(AppLifecycle::FocusLost);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                if (sink) sink->Lifecycle(AppLifecycle::WillEnterBackground);
                break;
            case SDL_APP_TERMINATING:
                if (sink) sink->Lifecycle(AppLifecycle::Terminating);
                closed_ = true;
                break;
            case SDL_KEYDOWN: {
                const SDL_Keycode key = e.key.keysym.sym;
                const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
                // Repeats are excluded, or holding F11 would keep flipping the mode. The break
                // keeps the toggling press from reaching the sink as a KeyDown.
                if (!e.key.repeat && (key == SDLK_F11 || (alt && key == SDLK_RETURN))) {
                    SetFullscreen(!fullscreen_);
                    break;
                }
                // A held key gives the sink one KeyDown, then a KeyRepeat for each repeat the
                // system sends.
                if (sink && !e.key.repeat) sink->KeyDown(key);
                if (sink && e.key.repeat) sink->KeyRepeat(key);
                break;
            }
            case SDL_KEYUP:
                if (sink) sink->KeyUp(e.key.keysym.sym);
                break;
            // Touches also arrive as synthetic mouse events; the finger events stand for them.
            case SDL_MOUSEBUTTONDOWN:
                if (sink && e.button.which != SDL_TOUCH_MOUSEID &&
                    e.button.button == SDL_BUTTON_LEFT)
                    sink->PointerDown(IInputSink::kMousePointer, float(e.button.x) * scale,
                                      float(e.button.y) * scale);
                break;
            case SDL_MOUSEBUTTONUP:
                if (sink && e.button.which != SDL_TOUCH_MOUSEID &&
                    e.button.button == SDL_BUTTON_LEFT)
                    sink->PointerUp(IInputSink::kMousePointer, float(e.button.x) * scale,
                                    float(e.button.y) * scale);
                break;
            case SDL_MOUSEMOTION:
                // Moves are sent whether or not a button is down.
                if (sink && e.motion.which != SDL_TOUCH_MOUSEID)
                    sink->PointerMove(IInputSink::kMousePointer, float(e.motion.x) * scale,
                                      float(e.motion.y) * scale);
                break;
            case SDL_MOUSEWHEEL: {
                if (!sink || e.wheel.which == SDL_TOUCH_MOUSEID) break;
                // With reversed scrolling SDL marks the event as flipped; multiplying by -1 gives
                // the sink one sign convention, so a flipped 1.5 becomes -1.5. The precise values
                // keep the fractions of a step that touchpads send.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                sink->Wheel(float(e.wheel.mouseX) * scale, float(e.wheel.mouseY) * scale,
                            e.wheel.preciseX * flip, e.wheel.preciseY * flip);
                break;
            }
            case SDL_TEXTINPUT:
                if (sink) sink->TextTyped(e.text.text);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (sink)
                    sink->ControllerButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (!sink) break;
                // Finger positions are fractions of the window, so they scale by the drawable size
                // and not by points: 0.5 across a 2560 pixel drawable is 1280. The finger id lets
                // the sink tell simultaneous touches apart.
                const float x = e.tfinger.x * float(drawable.width);
                const float y = e.tfinger.y * float(drawable.height);
                const int64_t id = int64_t(e.tfinger.fingerId);
                if (e.type == SDL_FINGERDOWN) sink->PointerDown(id, x, y);
                if (e.type == SDL_FINGERMOTION) sink->PointerMove(id, x, y);
                if (e.type == SDL_FINGERUP) sink->PointerUp(id, x, y);
                break;
            }
            case SDL_CONTROLLERDEVICEADDED:
                OpenControllers();
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                // For a removal, `which` is an instance id, so it is compared with that of the
                // open controller; unplugging another one changes nothing.
                if (controller_ &&
                    e.cdevice.which ==
                        SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_))) {
                    SDL_GameControllerClose(controller_);
                    controller_ = nullptr;
                    // The stick is centred by hand, or the sink would keep the last tilt of a
                    // controller that is gone. Another connected controller may then take over.
                    stickX_ = stickY_ = 0.0f;
                    if (sink) sink->Stick(0.0f, 0.0f);
                    OpenControllers();
                }
                break;
            case SDL_CONTROLLERAXISMOTION:
                // An event carries one axis, so the other keeps its stored value and the sink gets
                // the full pair. SDL's y grows downwards and is negated to make up positive. Other
                // axes leave the switch without a call.
                if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                    stickX_ = StickAxis(e.caxis.value);
                else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                    stickY_ = -StickAxis(e.caxis.value);
                else
                    break;
                if (sink) sink->Stick(stickX_, stickY_);
                break;
            default:
                break;
        }
    }
    return !closed_;
}

}  // namespace vm
