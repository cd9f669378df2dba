#pragma once
// A haptics service that only remembers what it was asked to play (tests).

#include "platform/services/haptics/Haptics.h"

#include <vector>

namespace vm {

class HapticsRecorder final : public IHaptics {
  public:
    // Presets that got past the global switch, in order.
    std::vector<HapticPreset> played;

  protected:
    void Perform(HapticPreset preset) override { played.push_back(preset); }
};

}  // namespace vm
