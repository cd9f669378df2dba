#pragma once
// DefeatWindow: the summary of a failed run (window kind DefeatWindow), opened two seconds after
// the hero dies. A staged reveal (from 0.5 s of real time after opening: the time panel, the
// rooms bar at 0.7 s, gold at 1.5 s, scrolls at 2.5 s) ends in the buttons:
//   - while free respawns are left (3 over the installation's life, the hero's
//     countFreePlayerDeath), the free respawn reading 3/3, 2/3 or 1/3 and the way to the menu;
//   - after that, the respawn for a rewarded video (its panel fades in and its icon pulses) and,
//     a second later, the way to the menu.
// A respawn brings the hero back in the last completed room with full hit points. Asking for the
// video hides the window; a video closed without its reward shows the window again at its
// buttons, and a reward respawns the hero once.

#include "dungeon/RunSummaryView.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "ui/Window.h"

#include <functional>
#include <vector>

namespace vm {

class Button;
class CanvasGroup;
class Text;

class DefeatWindow : public Window {
  public:
    static constexpr float kRevealDelay = 0.5f;  // real seconds before the reveal
    static constexpr int kFreeRespawns = 3;
    // Where the hero waits while it is moved out of the level.
    static constexpr Vec3 kAside{10.0f, 10.0f, 10.0f};

    RunSummaryView summary;
    Ref<Button> btnClaim;       // leaves the level for the menu
    Ref<Button> btnRespawnAds;  // inside adPanel
    Ref<Button> btnRespawnFree;
    Ref<CanvasGroup> adPanel;
    Ref<Text> txtClaimtBtn;
    Ref<Text> txtRespawnBtn;
    Ref<GameObject> finger;

    void Start() override;
    void Update() override;

    void ShowWindow() override;
    // Opened with the flag (run or menu), it shows the same way.
    void ShowWindow(bool) override { ShowWindow(); }
    void HideWindow() override;
    void InitWindow();
    void ShowBtns();
    // Brings the hero back (the reward of both respawns); nothing unless the hero is dead.
    void Respawn();

    // What the three buttons do.
    void OnLeavePressed();
    void OnRespawnFreePressed();
    void OnRespawnAdsPressed();

    // The window as it was after the reveal, without replaying it (a video closed early).
    void ShowAtButtons();

  private:
    void Later(float seconds, std::function<void()> call);
    void KillShow();
    // The menu button and its caption appear (0.4 s fade).
    void FadeInLeave();

    std::vector<TweenHandle> show_;
    TweenHandle fingerMove_, respawnScale_;
    bool adInFlight_ = false;  // a respawn video was asked for and has not ended
};

}  // namespace vm
