#pragma once
// DisconnectWindow: the offline notice. Every 600 frames it follows the network: shown when it
// is lost, hidden when it is back. During a run it does not cover the fight: a loss waits for
// the next return to the menu. OK hides it once the network is back (else the text pulses);
// Close always closes it, and it stays closed until the network has come back and gone again.

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "ui/Window.h"

#include <functional>

namespace vm {

class Button;
class Text;

class DisconnectWindow : public Window {
  public:
    static constexpr int kCheckFrames = 600;

    Ref<Text> txt;
    Ref<Button> btnOk, btnClose;
    bool isShow = false;
    // Whether a run is being played (the menu shell answers); null: never.
    std::function<bool()> inRun;

    void Start() override;
    void Update() override;
    void ShowWindow() override;
    using Window::ShowWindow;
    void HideWindow() override;
    bool CheckConnect() const;
    // The frame's check (Update runs it every kCheckFrames frames).
    void Check();
    void ScaleTxt();

  private:
    bool dismissed_ = false;
    TweenHandle scaleTxt_;
    Subscription backToMenu_;
};

// BossWindow: the boss banner of level 5's boss room: shown without taking any input, its
// "Show" animation played, hidden 3 s later.
class BossWindow : public Window {
  public:
    static constexpr float kShowSeconds = 3.0f;
    Ref<GameObject> banner;

    void ShowWindow() override;
    using Window::ShowWindow;

  private:
    TweenHandle hide_;
};

}  // namespace vm
