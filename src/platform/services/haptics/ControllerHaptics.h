#pragma once
// Desktop haptics: rumbles the first attached game controller (SDL2), or does nothing when
// there is none or SDL's controller support cannot start. The controller is looked for at
// each preset, so one plugged in later is used too.

#include "platform/services/haptics/Haptics.h"

struct _SDL_GameController;

namespace vm {

class ControllerHaptics final : public IHaptics {
  public:
    ControllerHaptics() = default;  // SDL is only touched at the first preset
    ~ControllerHaptics() override;

    // Low- and high-frequency motor strength (0..65535) and length of each preset.
    struct Rumble {
        unsigned short low;
        unsigned short high;
        unsigned int milliseconds;
    };
    static Rumble RumbleOf(HapticPreset preset);

  protected:
    void Perform(HapticPreset preset) override;

  private:
    _SDL_GameController* FindController();

    bool initTried_ = false;
    bool initOk_ = false;
    _SDL_GameController* controller_ = nullptr;
};

}  // namespace vm
