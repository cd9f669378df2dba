#pragma once
// RateUsWindow: the rating request, offered on returning to the menu with level 4 opened and
// once more with level 8 ("CounterShowWindow" counts the showings), never after a yes
// ("OnRateUs"). Yes opens the game's store page; No opens the feedback dialog.
//
// DislikeWindow: the feedback dialog. Nothing is sent from the game, and it says so: Send only
// closes it and the rating request.

#include "core/Savable.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/Window.h"

namespace vm {

class Button;
class TextInput;

class RateUsWindow : public Window {
  public:
    static constexpr const char* kRatedKey = "OnRateUs";

    Ref<Button> btnYes, btnNo, btnClose;
    SavableInt counter{"CounterShowWindow", 0};

    void Start() override;
    void ShowRateUsWindow();

  private:
    Subscription backToMenu_;
};

class DislikeWindow : public Window {
  public:
    static constexpr const char* kPreparedText = "TEXT SOMETHING THAT WE CAN IMPROVE...";

    Ref<Button> btnSend, btnClose;
    Ref<TextInput> inputField;

    void Start() override;
    void ShowWindow() override;
    using Window::ShowWindow;
};

}  // namespace vm
