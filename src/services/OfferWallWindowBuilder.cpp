/*
 * Builds the offer wall on a canvas of its own, fills it with the shared promo panel and hands the
 * panel's buttons to the window.
 */
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Controls.h"
#include "services/OfferWallWindow.h"
#include "services/PromoPanel.h"

namespace vm {

namespace {
// Above the menu and its tabs (10, 11), below the dialogs.
constexpr int kOfferWallSortingOrder = 15;
}  // namespace

OfferWallWindow& BuildOfferWallWindow(Scene& scene, GameObject* parent) {
    GameObject* layer = scene.CreateObject("OfferWallWindow", parent);
    layer->AddComponent<Canvas>().sortingOrder = kOfferWallSortingOrder;
    layer->AddComponent<CanvasScaler>();
    layer->AddComponent<CanvasGroup>();
    layer->AddComponent<GraphicRaycaster>();
    auto& window = layer->AddComponent<OfferWallWindow>();
    const PromoPanel panel = BuildPromoPanel(scene, *layer, "UI_OfferWall_Title",
                                             "UI_OfferWall_Text", "UI_OfferWall_Go");
    // Start adds listeners only to buttons it finds, so both references have to be set before it
    // runs.
    window.toBuyBtn = panel.ok;
    window.btnClose = panel.close;
    // The window starts hidden; ShowWindow brings it up later if its conditions hold.
    window.HideWindow();
    return window;
}

}  // namespace vm
