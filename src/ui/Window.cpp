/*
 * Shows and hides a window by switching its layer components together through SetLayerShown; a
 * component the object lacks is skipped.
 */
#include "ui/Window.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace vm {

void Window::Awake() {
    FindLayer();
}

void Window::FindLayer() {
    // Only empty references are filled, so ones assigned beforehand stay.
    if (!canvas) canvas = GetComponent<Canvas>();
    if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
    if (!graphicRaycaster) graphicRaycaster = GetComponent<GraphicRaycaster>();
}

void Window::SetLayerShown(bool shown) {
    // Looked up again because a window may be shown or hidden before its Awake has run, or before
    // its layer was complete.
    FindLayer();
    if (Canvas* c = canvas.Get()) c->SetEnabled(shown);
    if (CanvasGroup* g = canvasGroup.Get()) {
        g->blocksRaycasts = shown;
        g->interactable = shown;
        g->alpha = shown ? 1.0f : 0.0f;
    }
    if (GraphicRaycaster* r = graphicRaycaster.Get()) r->SetEnabled(shown);
}

void Window::ShowWindow() {
    SetLayerShown(true);
}

void Window::ShowWindow(bool /*inGame*/) {
    // The qualified call bypasses virtual dispatch: a subclass's ShowWindow() override doesn't run
    // from here.
    Window::ShowWindow();
}

void Window::HideWindow() {
    SetLayerShown(false);
}

void Window::InreaseOrder() {
    if (Canvas* c = canvas.Get()) c->sortingOrder = 1;
}

void Window::DicreaseOrder() {
    if (Canvas* c = canvas.Get()) c->sortingOrder = 0;
}

bool Window::IsShown() const {
    const Canvas* c = canvas.Get();
    return c && c->enabled();
}

}  // namespace vm
