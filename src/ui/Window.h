#pragma once
// Window: a screen that owns a drawing layer and is shown or hidden without being destroyed.
// Its visible state is entirely four settings: the canvas enabled, the group's alpha,
// interactable and blocks-input, and the hit-tester enabled. A hidden window is invisible and
// deaf to input, but its object stays active: its per-frame logic, timers and subscriptions
// keep running. Showing a shown window or hiding a hidden one changes nothing.
//
// canvas, canvasGroup and graphicRaycaster default to the components on the window's object
// (found in Awake). Subclasses override the show and hide operations, calling the base first.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace vm {

class Canvas;
class CanvasGroup;
class GraphicRaycaster;

class Window : public Component {
  public:
    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    Ref<GraphicRaycaster> graphicRaycaster;

    void Awake() override;

    // Enables the canvas; group: blocks input, interactable, alpha 1; enables the hit-tester.
    virtual void ShowWindow();
    // The base ignores the flag and does what ShowWindow() does.
    virtual void ShowWindow(bool inGame);
    // Disables the canvas; group: no input, not interactable, alpha 0; disables the hit-tester.
    virtual void HideWindow();

    // Sorting order 1 and 0: for layout bindings that lift a window above its siblings.
    void InreaseOrder();
    void DicreaseOrder();

    // The canvas is enabled (the window shows).
    bool IsShown() const;

  private:
    void FindLayer();
    // Sets the four layer settings to shown or hidden.
    void SetLayerShown(bool shown);
};

}  // namespace vm
