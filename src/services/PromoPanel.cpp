/*
 * Builds a promo window's card as children of the given layer: the backdrop first, then the card,
 * then the pieces placed on it. Labels are created empty and filled from their localization keys.
 * No press handler is attached here; the caller gets both buttons in the result.
 */
#include "services/PromoPanel.h"

#include "platform/engine/Scene.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"
#include "ui/UiKit.h"

namespace vm {

namespace {
// Dark ink on the light card.
constexpr Color kInk = Rgb(0x4a3326);
}  // namespace

PromoPanel BuildPromoPanel(Scene& scene, GameObject& layer, const char* titleKey,
                           const char* textKey, const char* okKey) {
    GameObject* root = &layer;
    // The final true makes the backdrop catch touches, so a press beside the card does not reach
    // what lies under it.
    UiPicture(UiFill(scene, root, "Dim"), "", Rgb(0x000000, 0.6f), true);
    GameObject* card = UiPlaced(scene, root, "Card", {0.5f, 0.5f}, {900, 1100}, {0, 0});
    UiPicture(card, "Panel", Vec4(1.0f), true).type = ImageType::Sliced;
    Text& title =
        UiLabel(UiPlaced(scene, card, "Title", {0.5f, 1.0f}, {800, 120}, {0, -100}), "", 64);
    title.color = kInk;
    Localize(title, titleKey);
    UiPicture(UiPlaced(scene, card, "Art", {0.5f, 0.5f}, {420, 420}, {0, 120}), "Gift");
    Text& text =
        UiLabel(UiPlaced(scene, card, "Text", {0.5f, 0.5f}, {800, 200}, {0, -200}), "", 44);
    text.color = kInk;
    Localize(text, textKey);
    PromoPanel panel;
    panel.ok = &UiButton(scene, card, "BtnOk", "ButtonGreen", {0.5f, 0.0f}, {560, 150}, {0, 130});
    // The label is a child of the button, so it moves and hides with it.
    Localize(UiLabel(UiFill(scene, &panel.ok->gameObject(), "Label"), "", 56), okKey);
    panel.close = &UiButton(scene, card, "BtnClose", "Close", {1.0f, 1.0f}, {120, 120}, {-50, -50});
    return panel;
}

}  // namespace vm
