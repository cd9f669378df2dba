/*
 * Builds the consent window in code: a backdrop over the layer, a card on it, and the card's
 * texts, rows, links and buttons. The helpers return the control they made, and its address goes
 * into the window's fields. No handler is attached here: the window's Start does that through
 * those fields, so they must be filled before it runs. Offsets count from the card's top edge for
 * the texts and rows, and from its bottom edge for the links and buttons.
 */
#include "ui/PrivacyPolicyBuilder.h"

#include "platform/engine/Scene.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"
#include "ui/PrivacyPolicyWindow.h"
#include "ui/UiKit.h"

namespace vm {
namespace {

constexpr Vec4 kInk{0.23f, 0.16f, 0.13f, 1.0f};

// `y` counts from the card's top edge, so it is negative. The calls step by 120 and a row is 110
// high, which leaves 10 between rows.
Toggle& AgreementRow(Scene& scene, GameObject* card, const char* name, const char* key, float y) {
    GameObject* row = UiPlaced(scene, card, name, {0.5f, 1.0f}, {860, 110}, {0, y});
    GameObject* box = UiPlaced(scene, row, "Box", {0.0f, 0.5f}, {90, 90}, {50, 0});
    Image& boxImage = UiPicture(box, "CheckBox", Vec4(1.0f), true);
    Image& check = UiPicture(UiFill(scene, box, "Check", 8.0f), "Check");
    auto& toggle = row->AddComponent<Toggle>();
    toggle.targetGraphic = &boxImage;
    toggle.graphic = &check;
    // A row starts unagreed, and this setter raises no change event.
    toggle.SetIsOnWithoutNotify(false);
    // The label takes the row's touches too: a press anywhere on the row flips it.
    UiPicture(UiPlaced(scene, row, "Hit", {0.5f, 0.5f}, {860, 110}, {0, 0}), "", Vec4(0.0f), true);
    Text& label = UiLocalizedLabel(
        UiPlaced(scene, row, "Label", {0.0f, 0.5f}, {720, 110}, {480, 0}), key, 38.0f);
    label.color = kInk;
    label.settings.alignment = TextAnchor::MiddleLeft;
    return toggle;
}

// `x` counts from the card's middle. Links 260 wide at -300, 0 and 300 leave 40 between
// neighbours.
Button& Link(Scene& scene, GameObject* card, const char* name, const char* key, float x) {
    Button& link = UiButton(scene, card, name, "PanelDark", {0.5f, 0.0f}, {260, 80}, {x, 330});
    UiLocalizedLabel(UiFill(scene, &link.gameObject(), "Label", 6.0f), key, 30.0f);
    return link;
}

}  // namespace

PrivacyPolicyWindow& BuildPrivacyPolicyWindow(Scene& scene, GameObject& layer) {
    auto& window = layer.AddComponent<PrivacyPolicyWindow>();
    GameObject* root = &layer;
    UiPicture(UiFill(scene, root, "Backdrop"), "", Rgb(0x1e1724), true);
    GameObject* card = UiPlaced(scene, root, "Card", {0.5f, 0.5f}, {980, 1500}, {0, 0});
    UiPicture(card, "Panel", Vec4(1.0f), true).type = ImageType::Sliced;
    UiPicture(UiPlaced(scene, card, "Shield", {0.5f, 1.0f}, {200, 200}, {0, -150}),
              "ConsentShield");
    UiLocalizedLabel(UiPlaced(scene, card, "Title", {0.5f, 1.0f}, {880, 110}, {0, -320}),
                     "UI_Consent_Title", 58.0f)
        .color = kInk;
    Text& body =
        UiLocalizedLabel(UiPlaced(scene, card, "Body", {0.5f, 1.0f}, {860, 240}, {0, -500}),
                         "UI_Consent_Body", 34.0f);
    body.color = kInk;
    body.settings.bold = false;
    // The order matters to the window: it requires toggle_1 and toggle_2 for Accept, while
    // toggle_3 only decides the data transfer. A row put in another field would change what the
    // player is recorded as agreeing to.
    window.toggle_1 = &AgreementRow(scene, card, "Privacy", "UI_Consent_Privacy", -700);
    window.toggle_2 = &AgreementRow(scene, card, "Terms", "UI_Consent_Terms", -820);
    window.toggle_3 = &AgreementRow(scene, card, "Transfer", "UI_Consent_Transfer", -940);
    window.btnLink_PP = &Link(scene, card, "LinkPrivacy", "UI_Consent_Link_PP", -300);
    window.btnLink_TOU = &Link(scene, card, "LinkTerms", "UI_Consent_Link_TOU", 0);
    window.btnLink_RM = &Link(scene, card, "LinkMore", "UI_Consent_Link_RM", 300);
    // Accept starts with the window's off sprite because no row is agreed yet; UpdateBtn swaps it
    // later. The two buttons are 400 wide and 430 apart, which leaves 30 between them.
    window.btnAccept =
        &UiButton(scene, card, "Accept", window.offSprite, {0.5f, 0.0f}, {400, 140}, {-215, 150});
    UiLocalizedLabel(UiFill(scene, &window.btnAccept->gameObject(), "Label", 8.0f),
                     "UI_Consent_Accept", 44.0f);
    window.btnAcceptAll =
        &UiButton(scene, card, "AcceptAll", "ButtonGreen", {0.5f, 0.0f}, {400, 140}, {215, 150});
    UiLocalizedLabel(UiFill(scene, &window.btnAcceptAll->gameObject(), "Label", 8.0f),
                     "UI_Consent_AcceptAll", 44.0f);
    return window;
}

}  // namespace vm
