#pragma once
// BtnPanel: one tab of the menu's tab bar. A press runs the whole tab sequence (event,
// analytics, the map shown or hidden, the gem counter, the window swap, the active look), also
// on the tab already active.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "ui/WindowType.h"

namespace vm {

class Button;
class Image;
class PanelDown;

class BtnPanel : public Component {
  public:
    // Raised whenever any tab is pressed.
    static inline Event<> OnClickTab;

    WindowType windowType = WindowType::MainWindow;
    Ref<Button> btn;
    Ref<Image> activeBG;
    Ref<Image> activeIcon;
    Ref<Image> iconMenu;
    Ref<Image> icoBlock;
    Ref<Image> finger;

    void Init(PanelDown& panelDown);
    void OpenTab();
    void ActiveState();
    void DisactiveState();
    // The icon pulses to 1.5, 10 loops: the tab has something to look at.
    void ScaleBtn();
    void ShowFinger();
    void HideFinger();
    void EnableBlockPanel(bool isOn);
    void InteractBtn(bool isOn);

    bool IsActive() const;

  private:
    PanelDown* Bar() const;

    Ref<PanelDown> panelDown_;
    TweenHandle scale_, showFinger_, scaleIcon_;
};

}  // namespace vm
