#include "ui/Window.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace vm {

void Window::Awake() {
    FindLayer();
}

void Window::FindLayer() {
    if (!canvas) canvas = GetComponent<Canvas>();
    if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
    if (!graphicRaycaster) graphicRaycaster = GetComponent<GraphicRaycaster>();
}

void Window::ShowWindow() {
    FindLayer();
    if (Canvas* c = canvas.Get()) c->SetEnabled(true);
    if (CanvasGroup* g = canvasGroup.Get()) {
        g->blocksRaycasts = true;
        g->interactable = true;
        g->alpha = 1.0f;
    }
    if (GraphicRaycaster* r = graphicRaycaster.Get()) r->SetEnabled(true);
}

void Window::ShowWindow(bool /*inGame*/) {
    Window::ShowWindow();
}

void Window::HideWindow() {
    FindLayer();
    if (Canvas* c = canvas.Get()) c->SetEnabled(false);
    if (CanvasGroup* g = canvasGroup.Get()) {
        g->blocksRaycasts = false;
        g->interactable = false;
        g->alpha = 0.0f;
    }
    if (GraphicRaycaster* r = graphicRaycaster.Get()) r->SetEnabled(false);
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
