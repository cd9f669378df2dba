#pragma once
// OfferWallWindow: a one-time pointer to the partner-quests tab, shown on the first return to
// the menu with the highest opened level 6 ("ShowOfferWall" = 1 once shown). Its button asks
// the tab bar to press the ProgressMap tab (WindowManager::OnTabPressRequested). It has a
// layer of its own and is not one of the window manager's kinds.

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/Window.h"

namespace vm {

class Button;
class GameObject;
class Scene;

class OfferWallWindow : public Window {
  public:
    static constexpr const char* kShownKey = "ShowOfferWall";

    Ref<Button> btnClose;
    Ref<Button> toBuyBtn;

    void Start() override;
    void ShowWindow() override;
    using Window::ShowWindow;

  private:
    Subscription backToMenu_;
};

// Its layer (above the menu's tabs, below the dialogs) and contents, under `parent`.
OfferWallWindow& BuildOfferWallWindow(Scene& scene, GameObject* parent);

}  // namespace vm
