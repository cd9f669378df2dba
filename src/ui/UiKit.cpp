/*
 * Small factories that create an object or add a component to one, set the usual fields and hand
 * the result back for the caller to adjust. The larger ones are made of the smaller: a button is a
 * placed element plus a picture plus a Button component.
 */
#include "ui/UiKit.h"

#include "economy/Balance.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace vm {

// The rect keeps its default anchors and size, so the caller sets them.
GameObject* UiRect(Scene& scene, GameObject* parent, const std::string& name) {
    GameObject* o = scene.CreateObject(name, parent);
    o->AddComponent<RectTransform>();
    return o;
}

GameObject* UiPlaced(Scene& scene, GameObject* parent, const std::string& name, Vec2 anchor,
                     Vec2 size, Vec2 position) {
    GameObject* o = scene.CreateObject(name, parent);
    // With anchor {1, 1}, size 120 and position {-60, -60} the centre lies 60 in from the parent's
    // top right corner, so the edges meet the corner exactly.
    o->AddComponent<RectTransform>().SetPointAnchored(anchor, size, position);
    return o;
}

GameObject* UiFill(Scene& scene, GameObject* parent, const std::string& name, float inset) {
    GameObject* o = scene.CreateObject(name, parent);
    // An inset of 40 in a 900x1200 parent leaves 820x1120.
    o->AddComponent<RectTransform>().Stretch(Vec2(inset), Vec2(inset));
    return o;
}

Image& UiPicture(GameObject* o, const std::string& sprite, Vec4 colour, bool catchesTouches) {
    auto& image = o->AddComponent<Image>();
    image.sprite = sprite;
    image.color = colour;
    image.raycastTarget = catchesTouches;
    return image;
}

Text& UiLabel(GameObject* o, const std::string& text, float size) {
    auto& label = o->AddComponent<Text>();
    label.raycastTarget = false;
    label.text = text;
    label.settings.fontSize = size;
    label.settings.bold = true;
    return label;
}

Button& UiButton(Scene& scene, GameObject* parent, const std::string& name,
                 const std::string& sprite, Vec2 anchor, Vec2 size, Vec2 position) {
    GameObject* o = UiPlaced(scene, parent, name, anchor, size, position);
    Image& back = UiPicture(o, sprite, Vec4(1.0f), true);
    back.type = ImageType::Sliced;
    auto& button = o->AddComponent<Button>();
    button.targetGraphic = &back;
    // The listener keeps a Ref, not the raw pointer, and checks it at each click. Callers add
    // their own listeners to the same onClick beside this one.
    Ref<GameObject> self = o;
    button.onClick.AddListener([self] {
        if (GameObject* pressed = self.Get()) Balance::ScaleClickButton(*pressed);
    });
    return button;
}

}  // namespace vm
