#pragma once
// PanelUp: the menu's top bar: the active tab's icon and title, the settings button on the
// main tab and the gold counter on the others. On a language change the title becomes the
// main window's (the settings, where the language changes, open only from the main tab).

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "ui/WindowType.h"

namespace vm {

class Button;
class Image;
class PanelRes;
class RectTransform;
class Text;

class PanelUp : public Component {
  public:
    Ref<Image> iconActiveMenu;
    Ref<Text> txtLevel;
    Ref<Button> btnSetting;
    Ref<PanelRes> panelGold;
    Ref<RectTransform> posDown;

    void Init();
    void UpdatePanel(WindowType windowType);
    void ChangeLocalization();
    void ShowPanel();
    void HidePanel();

  private:
    Vec2 startPos_{0.0f};
    Subscription language_;
};

// PanelUpInGame: the run's top bar with the pause button (time scale 0, then the pause window).
// The button does nothing once the hero has fallen or the level is finished.
class PanelUpInGame : public Component {
  public:
    Ref<Button> btnPause;
    Ref<RectTransform> posDown;

    void Init();
    // The pause button looks and acts disabled while pausing is not allowed.
    void Update() override;
    void ShowPanel();
    void HidePanel();
    void OnPause();
    // The pause button takes presses (a live hero in a running level).
    bool CanPause() const;

  private:
    Vec2 startPos_{0.0f};
};

}  // namespace vm
