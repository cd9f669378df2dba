#pragma once
// TougglePanel: the look of one on/off switch (its knob and its track). UpdatePanel slides the
// knob to x 45 (on) or -45 (off) over 0.1 s and then shows the on or off track; while the game
// is paused (time scale 0, where the slide would not move) knob and track are set at once.
//
// SoundSwitches: the sound, music and vibration switches the settings and the pause window
// share: drawn from the audio and vibration managers, redrawn on their change events, and the
// three buttons that flip them.

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

#include <string>
#include <vector>

namespace vm {

class Button;
class Image;

struct TougglePanel {
    Ref<Image> imageMove;
    Ref<Image> imageBG;

    void UpdatePanel(int state, const std::string& onIcon, const std::string& offIcon) const;
};

struct SoundSwitches {
    TougglePanel soundPanel, musicPanel, vibroPanel;
    Ref<Button> btnSound, btnMusic, btnVibro;
    std::string onIcon = "ToggleTrackOn", offIcon = "ToggleTrackOff";

    // Binds the three buttons and subscribes the redraws.
    void Init();
    void Redraw() const;

  private:
    std::vector<Subscription> changed_;
};

}  // namespace vm
