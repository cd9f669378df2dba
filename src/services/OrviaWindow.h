#pragma once
// OrviaWindow: the partner game's invitation (window kind OrviaWindow). On each return to the
// menu it shows when the partner game is not installed and the highest opened level is 7, or is
// 9 or more while the level just played is a multiple of 3. OK opens the partner game's store
// page (the "partnerStorePage" address setting); both buttons close it.

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/Window.h"

#include <string>

namespace vm {

class Button;

class OrviaWindow : public Window {
  public:
    std::string url = "partnerStorePage";  // an address setting's name
    Ref<Button> btnOk;
    Ref<Button> btnClose;
    bool isShow = false;

    void Start() override;
    void ShowOrviaWindow();
    void ShowWindow() override;
    using Window::ShowWindow;
    void HideWindow() override;
    void OpenLink();

  private:
    Subscription backToMenu_;
};

}  // namespace vm
