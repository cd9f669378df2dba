#pragma once
// The haptics service: five feedback presets and one global switch. While the switch is off,
// every preset played is silent, so callers never need to check it.
//
// Haptics::Get() is the game's service: the installed one, or the desktop controller rumble
// until something else is installed (tests install a HapticsRecorder). Main thread only.

#include <memory>

namespace vm {

enum class HapticPreset { Light, Medium, Heavy, Selection, Success };

class IHaptics {
  public:
    virtual ~IHaptics() = default;

    // Plays the preset, unless the global switch is off.
    void Play(HapticPreset preset) {
        if (enabled_) Perform(preset);
    }
    // The global switch; on when the service is made.
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }

  protected:
    // The backend's own feedback for one preset.
    virtual void Perform(HapticPreset preset) = 0;

  private:
    bool enabled_ = true;
};

class Haptics {
  public:
    [[nodiscard]] static IHaptics& Get();
    // Takes ownership and returns the service it replaces (null when that was the built-in
    // desktop one). Installing null goes back to the built-in one.
    static std::unique_ptr<IHaptics> Install(std::unique_ptr<IHaptics> haptics);
};

}  // namespace vm
