/*
 * Turns each haptic preset into one rumble on an SDL game controller. Perform asks FindController
 * for a handle on every call, so SDL's controller support starts with the first preset and a stale
 * handle is replaced before the rumble is sent. The start is tried once; if it fails, later
 * presets return without effect.
 */
#include "platform/services/haptics/ControllerHaptics.h"

#include "platform/engine/Log.h"

#include <SDL.h>

namespace vm {

// The controller is closed while its subsystem is still up. SDL counts subsystem starts, so the
// quit is made only for a start that succeeded.
ControllerHaptics::~ControllerHaptics() {
    if (controller_) SDL_GameControllerClose(controller_);
    if (initOk_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

ControllerHaptics::Rumble ControllerHaptics::RumbleOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Light:
            return {0x2000, 0x5000, 20};
        case HapticPreset::Medium:
            return {0x6000, 0x8000, 40};
        case HapticPreset::Heavy:
            return {0xC000, 0xFFFF, 80};
        case HapticPreset::Selection:
            return {0x0000, 0x3000, 10};
        case HapticPreset::Success:
            return {0x8000, 0xC000, 60};
    }
    return {0, 0, 0};
}

SDL_GameController* ControllerHaptics::FindController() {
    if (!initTried_) {
        initTried_ = true;
        initOk_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        if (!initOk_) Log::Debug("no controller haptics: {}", SDL_GetError());
    }
    if (!initOk_) return nullptr;
    // Refreshes SDL's device state, so the attached check below notices a controller unplugged
    // since the last preset.
    SDL_GameControllerUpdate();
    if (controller_ && SDL_GameControllerGetAttached(controller_)) return controller_;
    if (controller_) SDL_GameControllerClose(controller_);
    controller_ = nullptr;
    // A controller that fails to open leaves the handle null, and the search goes on to the next
    // index.
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i)
        if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
    return controller_;
}

void ControllerHaptics::Perform(HapticPreset preset) {
    SDL_GameController* controller = FindController();
    if (!controller) return;
    const Rumble r = RumbleOf(preset);
    // A controller without motors refuses; that is not worth a line in the log.
    SDL_GameControllerRumble(controller, r.low, r.high, r.milliseconds);
}

}  // namespace vm
