#pragma once
// StatisticWindow: the results of a finished level (window kind StatisticWindow). Opening it
// plays a timed show: the stars of this run, the run time, the rooms bar, the gold and scroll
// gained counting up, then, once the third level is open, the offer to multiply the gold for a
// rewarded video, and the button back to the menu.
//
// The show, counted from 0.5 s of real time after opening (each step on game time):
//   stars one by one (0.2 s apart), the time panel, the rooms bar at 0.7 s;
//   gold and scrolls gained: gold counts at 1.5 s, scrolls at 2.5 s with the pulse, the offer
//   at 3.0 s, the buttons at 3.5 s (4.5 s from highest opened level 4);
//   gold only: gold at 1.5 s, pulse at 2.0 s, offer at 2.5 s, buttons at 3.0 s (4.0 s);
//   no gold: the menu button alone at 1.5 s (no pulse, no offer), so the screen always has a
//   way out.
//
// The multiplied amount and its bonus (what the video adds to the gold already in the wallet)
// are fixed when the window opens. Taking the offer ends the dungeon and asks for one rewarded
// video; the reward pays that bonus once, and a video closed early goes back to the menu with
// the gold as it was. Either way the game returns to the menu through the loading screen.

#include "dungeon/RunSummaryView.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "ui/Window.h"

#include <vector>

namespace vm {

class Button;
class CanvasGroup;
class Image;
class Text;

class StatisticWindow : public Window {
  public:
    static constexpr float kRevealDelay = 0.5f;  // real seconds before the show starts
    static constexpr int kOfferFromLvl = 3;      // highest opened level that brings the offer
    static constexpr int kLateButtonsFromLvl = 4;

    std::vector<Ref<GameObject>> starsFull;  // the star images, in order
    Ref<GameObject> linesFX;                 // the rays behind the panel
    Ref<GameObject> confetiFX;               // the confetti, falling from the top
    RunSummaryView summary;
    Ref<Text> txtOnBtnMainMenu;
    Ref<Button> btnMainMenu;
    Ref<Button> btnClaim2x;
    Ref<CanvasGroup> addPanel;  // the multiply offer
    Ref<Text> txtGold;          // the multiplied amount on the offer
    float goldReward = 0.0f;    // the multiplied gold
    float bonusGold = 0.0f;     // what the video adds: goldReward - gold gained, fixed at opening
    int countStars = 0;

    void Start() override;
    void Update() override;

    void ShowWindow() override;
    // Opened with the flag (run or menu), it shows the same way.
    void ShowWindow(bool) override { ShowWindow(); }
    void HideWindow() override;
    void InitWindow();
    void ShowStars();
    void Pulse();
    void ShowGold();
    void ShowBtns();
    void BackToMainMenu();
    // The video's reward: the bonus fixed at opening, once per offer; then to the menu.
    void Get2xReward();

    // The menu button and the multiply button (what their presses do).
    void OnMainMenuPressed();
    void OnClaim2xPressed();

  private:
    void Later(float seconds, std::function<void()> call);
    void KillShow();
    // Hidden, transparent and deaf: the menu button before ShowBtns.
    void HideMenuButton();

    std::vector<TweenHandle> show_;
    bool leaving_ = false;    // a way back to the menu was taken
    bool bonusPaid_ = false;  // the offer's reward was paid
};

}  // namespace vm
