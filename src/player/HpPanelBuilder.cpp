/*
 * Builds a world-space panel above its owner, with a number over a bar, and hands its canvas, text
 * and slider to the UIPanel that drives them.
 */
#include "player/HpPanelBuilder.h"

#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/UIPanel.h"

namespace vm {
namespace {

Image& Picture(GameObject* o, const Vec4& colour) {
    auto& image = o->AddComponent<Image>();
    image.sprite = "White";
    image.color = colour;
    // The pictures are for display only and must not catch pointer input meant for something else.
    image.raycastTarget = false;
    return image;
}

}  // namespace

UIPanel& BuildHpPanel(Scene& scene, GameObject& owner, float height, const Vec4& fillColour) {
    GameObject* panelObject = scene.CreateObject("HpPanel", &owner);
    panelObject->SetLocalPosition({0.0f, height, 0.0f});
    auto& canvas = panelObject->AddComponent<Canvas>();
    canvas.renderMode = RenderMode::WorldSpace;
    // One canvas unit is one metre at the panel's scale of 1 (its pulses scale it from there).
    canvas.worldSize = {1.6f, 0.6f};
    auto& panel = panelObject->AddComponent<UIPanel>();
    panel.canvas = &canvas;

    GameObject* number = scene.CreateObject("Number", panelObject);
    // Sizes are in canvas units. The number's lower edge is at 0.14 - 0.18 = -0.04 and the bar's
    // upper edge at -0.12 + 0.08 = -0.04, so the two meet without overlapping; change one and the
    // other has to follow.
    number->AddComponent<RectTransform>().SetPointAnchored({0.5f, 0.5f}, {1.6f, 0.36f},
                                                           {0.0f, 0.14f});
    panel.txthp = &number->AddComponent<Text>();
    panel.txthp->settings.fontSize = 0.3f;
    panel.txthp->settings.bold = true;

    GameObject* bar = scene.CreateObject("Bar", panelObject);
    bar->AddComponent<RectTransform>().SetPointAnchored({0.5f, 0.5f}, {1.3f, 0.16f},
                                                        {0.0f, -0.12f});
    Picture(bar, Vec4(0.1f, 0.08f, 0.08f, 0.85f));
    GameObject* fill = scene.CreateObject("Fill", bar);
    fill->AddComponent<RectTransform>().Stretch(Vec2(0.025f), Vec2(0.025f));
    Picture(fill, fillColour);
    panel.hpBar = &bar->AddComponent<Slider>();
    // The slider shows its value by resizing this rectangle, so Fill must exist and have its
    // RectTransform by now.
    panel.hpBar->fillRect = fill->GetComponent<RectTransform>();
    // The bar only reports hit points; the user must not be able to drag it.
    panel.hpBar->interactable = false;
    return panel;
}

}  // namespace vm
