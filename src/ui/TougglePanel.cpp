/*
 * Draws on/off switches and ties three of them to the audio and vibration managers, which own the
 * values. A click does not draw anything itself: it asks the manager to flip, the change event
 * calls Redraw, and Redraw reads the states again and hands them to UpdatePanel. A change made
 * elsewhere thus reaches the switches the same way. The button Refs must be set before Init.
 */
#include "ui/TougglePanel.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTween.h"
#include "services/AudioManager.h"
#include "services/VibrationManager.h"

namespace vm {
namespace {

constexpr float kKnobX = 45.0f;
constexpr float kKnobY = -5.0f;

void PlayButtonSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::Button);
}

}  // namespace

void TougglePanel::UpdatePanel(int state, const std::string& onIcon,
                               const std::string& offIcon) const {
    Image* knob = imageMove.Get();
    if (!knob) return;
    auto* rect = knob->gameObject().GetComponent<RectTransform>();
    // Only 1 counts as on; any other value is drawn as off, with the knob at -45.
    const float x = state == 1 ? kKnobX : -kKnobX;
    const std::string track = state == 1 ? onIcon : offIcon;
    // The slide ends after this call has returned, so its callback gets its own copies of the Ref
    // and the track name and does not touch the panel.
    Ref<Image> background = imageBG;
    if (rect)
        UiTween::AnchorPosX(rect, x, 0.1f).OnComplete([background, track] {
            if (Image* bg = background.Get()) bg->sprite = track;
        });
    if (Time::TimeScale() == 0.0f) {
        if (rect) rect->anchoredPosition = {x, kKnobY};
        if (Image* bg = background.Get()) bg->sprite = track;
    }
}

void SoundSwitches::Init() {
    // Old subscriptions are dropped first, but the click listeners below are added anew, so a
    // second Init would make one click toggle twice. The callbacks hold `this`, so the struct must
    // stay in place while subscribed.
    changed_.clear();
    changed_.push_back(AudioManager::OnChangeMusic.Subscribe([this] { Redraw(); }));
    changed_.push_back(AudioManager::OnChangeSound.Subscribe([this] { Redraw(); }));
    changed_.push_back(VibrationManager::OnChangeVibro.Subscribe([this] { Redraw(); }));
    if (Button* b = btnSound.Get())
        b->onClick.AddListener([] {
            if (AudioManager* audio = AudioManager::Instance()) audio->ToggleSound();
            // Played after the toggle, so the click sound is requested under the new setting.
            PlayButtonSound();
        });
    if (Button* b = btnMusic.Get())
        b->onClick.AddListener([] {
            if (AudioManager* audio = AudioManager::Instance()) audio->ToggleMusic();
            PlayButtonSound();
        });
    if (Button* b = btnVibro.Get())
        b->onClick.AddListener([] {
            if (VibrationManager* vibration = VibrationManager::Instance())
                vibration->ChangeVibro();
            PlayButtonSound();
        });
    Redraw();
}

void SoundSwitches::Redraw() const {
    const AudioManager* audio = AudioManager::Instance();
    const VibrationManager* vibration = VibrationManager::Instance();
    // A switch whose manager is absent is drawn as on.
    soundPanel.UpdatePanel(audio ? audio->onSound : 1, onIcon, offIcon);
    musicPanel.UpdatePanel(audio ? audio->onMusic : 1, onIcon, offIcon);
    vibroPanel.UpdatePanel(vibration ? vibration->onVibro : 1, onIcon, offIcon);
}

}  // namespace vm
