/*
 * Assembles the parts that the dialogs are made of from UiKit's boxes, pictures and labels. Each
 * builder adds its objects under the parent it is given and returns the piece that the caller has
 * to fill or wire; click handlers are left to the window classes. Titles, body texts and row
 * labels are coloured with kShellInk, while button labels keep the colour UiLocalizedLabel gives
 * them.
 */
#include "ui/ShellKit.h"

#include "platform/engine/Scene.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"
#include "ui/TougglePanel.h"
#include "ui/UiKit.h"

namespace vm {

GameObject* ShellCard(Scene& scene, GameObject* parent, Vec2 size, const std::string& titleKey) {
    // Made before the card so that it lies beneath it. Black at 0.65 lets 35 percent of the screen
    // behind show through.
    UiPicture(UiFill(scene, parent, "Backdrop"), "", Vec4(0.0f, 0.0f, 0.0f, 0.65f), true);
    GameObject* card = UiPlaced(scene, parent, "Card", {0.5f, 0.5f}, size, {0, 0});
    UiPicture(card, "Panel", Vec4(1.0f), true).type = ImageType::Sliced;
    // An empty key gives a card without a title. The title box is 220 narrower than the card, so a
    // 920 wide card gets 700, with 110 free on either side.
    if (!titleKey.empty())
        UiLocalizedLabel(
            UiPlaced(scene, card, "Title", {0.5f, 1.0f}, {size.x - 220.0f, 120}, {0, -90}),
            titleKey, 60.0f)
            .color = kShellInk;
    return card;
}

Button& ShellTextButton(Scene& scene, GameObject* parent, const std::string& name,
                        const std::string& sprite, const std::string& key, Vec2 anchor, Vec2 size,
                        Vec2 position, float textSize) {
    Button& button = UiButton(scene, parent, name, sprite, anchor, size, position);
    UiLocalizedLabel(UiFill(scene, &button.gameObject(), "Label", 10.0f), key, textSize);
    return button;
}

Text& ShellText(Scene& scene, GameObject* parent, const std::string& name, const std::string& key,
                Vec2 size, Vec2 position, float textSize) {
    Text& text = UiLocalizedLabel(UiPlaced(scene, parent, name, {0.5f, 1.0f}, size, position), key,
                                  textSize);
    text.color = kShellInk;
    text.settings.bold = false;
    return text;
}

Button& ShellSwitchRow(Scene& scene, GameObject* card, const std::string& name,
                       const std::string& icon, const std::string& key, float y,
                       TougglePanel& toggle) {
    GameObject* row = UiPlaced(scene, card, name, {0.5f, 1.0f}, {760, 130}, {0, y});
    UiPicture(UiPlaced(scene, row, "Icon", {0.0f, 0.5f}, {100, 100}, {55, 0}), icon);
    Text& label = UiLocalizedLabel(
        UiPlaced(scene, row, "Label", {0.0f, 0.5f}, {400, 110}, {330, 0}), key, 44.0f);
    label.color = kShellInk;
    label.settings.alignment = TextAnchor::MiddleLeft;
    GameObject* track = UiPlaced(scene, row, "Switch", {1.0f, 0.5f}, {190, 100}, {-100, 0});
    Image& back = UiPicture(track, "ToggleTrackOn", Vec4(1.0f), true);
    // The button sits on the track and not on the knob, so the whole 190 by 100 area takes the
    // tap. The icon and the label do not react.
    auto& button = track->AddComponent<Button>();
    button.targetGraphic = &back;
    // The knob starts in the on position, matching kKnobX and kKnobY in TougglePanel.cpp and the
    // on track above. The animated slide changes only x, so the -5 set here stays; keep the
    // numbers in both files equal.
    GameObject* knob = UiPlaced(scene, track, "Knob", {0.5f, 0.5f}, {84, 84}, {45, -5});
    toggle.imageBG = &back;
    toggle.imageMove = &UiPicture(knob, "ToggleKnob");
    return button;
}

void ShellBack(GameObject& layer, std::function<void()> onBack) {
    // Each call adds another BackHandler, so call this once per layer.
    layer.AddComponent<BackHandler>().onBack.AddListener(std::move(onBack));
}

TextInput& ShellTextField(Scene& scene, GameObject* card, float y) {
    GameObject* box = UiPlaced(scene, card, "Field", {0.5f, 1.0f}, {720, 220}, {0, y});
    UiPicture(box, "PanelDark", Vec4(1.0f), true).type = ImageType::Sliced;
    auto& field = box->AddComponent<TextInput>();
    Text& text = UiLabel(UiFill(scene, box, "Text", 20.0f), "", 34.0f);
    text.settings.bold = false;
    field.textComponent = &text;
    return field;
}

}  // namespace vm
