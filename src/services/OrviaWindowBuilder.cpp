/*
 * Puts the promo panel straight on the given layer and hands its buttons to the window.
 */
#include "services/OrviaWindowBuilder.h"

#include "platform/engine/Scene.h"
#include "platform/ui/Controls.h"
#include "services/OrviaWindow.h"
#include "services/PromoPanel.h"

namespace vm {

Window& BuildOrviaWindow(Scene& scene, GameObject& layer) {
    auto& window = layer.AddComponent<OrviaWindow>();
    const PromoPanel panel = BuildPromoPanel(scene, layer, "UI_Orvia_Invite_Title",
                                             "UI_Orvia_Invite_Text", "UI_Orvia_Invite_Ok");
    // Both are needed before OrviaWindow::Start, which adds listeners only to buttons that are
    // set.
    window.btnOk = panel.ok;
    window.btnClose = panel.close;
    return window;
}

}  // namespace vm
