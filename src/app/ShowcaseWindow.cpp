/*
 * Builds one canvas in code, with a wallet panel at the bottom, a hero preview in the middle and a
 * name field over a scrolling room list at the top. BuildShowcaseWindow creates the canvas first,
 * because everything else is created under it or under one of its descendants. MakeRect and Label
 * place the pieces, so nearly all positions are plain numbers in canvas units. The wallet value is
 * shared by the two button listeners, which keep it alive after the function has returned.
 */
#include "app/ShowcaseWindow.h"

#include "core/FloatExtension.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/HeroPreview.h"

#include <memory>
#include <string>

namespace vm {
namespace {

// The anchor is the parent's bottom-left corner, so center is measured from there and not from the
// parent's middle. A {1000, 400} panel at {540, 230} spans x 40 to 1040 and y 30 to 430, and a
// child at x 500 is centred across it.
GameObject* MakeRect(Scene& scene, GameObject* parent, const char* name, Vec2 center, Vec2 size) {
    GameObject* o = scene.CreateObject(name, parent);
    o->AddComponent<RectTransform>().SetPointAnchored({0, 0}, size, center);
    return o;
}

Text& Label(Scene& scene, GameObject* parent, const std::string& text, Vec2 c, Vec2 size,
            float fontSize) {
    auto& t = MakeRect(scene, parent, "Label", c, size)->AddComponent<Text>();
    t.text = text;
    t.settings.fontSize = fontSize;
    return t;
}

// The equipment screen's hero preview, shown here until that screen exists: a panel with the
// preview camera's picture over it (transparent around the hero).
void BuildPreviewPanel(Scene& scene, GameObject* canvas) {
    HeroPreview* preview = HeroPreview::Instance();
    // Without a hero preview there is no texture to show, so the panel is left out and the rest of
    // the window is still built.
    if (!preview) return;
    GameObject* frame = MakeRect(scene, canvas, "PreviewPanel", {540, 890}, {560, 800});
    auto& back = frame->AddComponent<Image>();
    back.sprite = "Panel";
    back.type = ImageType::Sliced;
    auto& picture =
        MakeRect(scene, frame, "Preview", {280, 400}, {480, 720})->AddComponent<RawImage>();
    picture.texture = preview->texture();
    preview->ActivePreview();
}

// A button with a glow behind it that shows while the keys or the controller focus it.
Button& FocusableButton(Scene& scene, GameObject* parent, const std::string& caption,
                        const char* sprite, Vec2 size) {
    // The slot is what the parent's layout moves. The glow and the button are both its children,
    // so they travel together and the glow takes no row of its own.
    GameObject* slot = MakeRect(scene, parent, "Slot", {0, 0}, size);
    // The glow is 24 units larger than the button in both directions, a rim of 12 on each side:
    // 584 by 120 around a 560 by 96 button. It is created before the button so that it lies behind
    // it.
    GameObject* glowObject =
        MakeRect(scene, slot, "Focus", {size.x / 2, size.y / 2}, size + Vec2(24.0f));
    auto& glow = glowObject->AddComponent<Image>();
    glow.sprite = "White";
    glow.color = Rgb(0xffd54a, 0.85f);
    // The glow reaches past the button's edges, so it is kept out of pointer hits.
    glow.raycastTarget = false;
    GameObject* o = MakeRect(scene, slot, caption.c_str(), size / 2.0f, size);
    auto& image = o->AddComponent<Image>();
    image.sprite = sprite;
    image.type = ImageType::Sliced;
    auto& button = o->AddComponent<Button>();
    button.highlightGraphic = &glow;
    glow.SetEnabled(false);
    Label(scene, o, caption, size / 2.0f, size - Vec2(20.0f), 40).settings.bold = true;
    return button;
}

// The top of the sandbox: a name field with a caret and a list of rooms in a scroll view laid
// out by a column, to try the wheel, typing and the keys' focus on.
void BuildRoomList(Scene& scene, GameObject* canvas) {
    GameObject* field = MakeRect(scene, canvas, "NameField", {540, 1830}, {700, 90});
    auto& back = field->AddComponent<Image>();
    back.sprite = "Panel";
    back.type = ImageType::Sliced;
    auto& input = field->AddComponent<TextInput>();
    input.characterLimit = 24;
    Text& text = Label(scene, field, "", {350, 45}, {640, 70}, 40);
    text.settings.alignment = TextAnchor::MiddleLeft;
    text.color = Rgb(0x3b2a22);
    // The hint has the same rectangle and alignment as the typed text, so it stands where the
    // first letters will appear.
    Text& hint = Label(scene, field, "Type a name", {350, 45}, {640, 70}, 40);
    hint.settings.alignment = TextAnchor::MiddleLeft;
    hint.color = Rgb(0x3b2a22, 0.45f);
    GameObject* caret = MakeRect(scene, &text.gameObject(), "Caret", {0, 0}, {4, 50});
    caret->AddComponent<Image>().color = Rgb(0x3b2a22);
    input.textComponent = &text;
    input.placeholder = &hint;
    input.caretRect = caret->GetComponent<RectTransform>();

    GameObject* view = MakeRect(scene, canvas, "RoomList", {540, 1540}, {760, 420});
    auto& frame = view->AddComponent<Image>();
    frame.sprite = "PanelDark";
    frame.type = ImageType::Sliced;
    view->AddComponent<RectMask2D>();
    auto& scroll = view->AddComponent<ScrollView>();
    GameObject* content = scene.CreateObject("Content", view);
    auto& rt = content->AddComponent<RectTransform>();
    // Pinned to the view's top edge and stretched across its width, with the pivot on that edge,
    // the content grows downward as rows are added and the list begins at its first room.
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    auto& column = content->AddComponent<VerticalLayoutGroup>();
    column.padding = {20, 20, 20, 20};
    // Each glow reaches 12 units out of its slot, so a gap of 24 lets the glows of two
    // neighbouring rows touch without overlapping.
    column.spacing = 24;
    column.childAlignment = TextAnchor::UpperCenter;
    // The content's height comes from its rows: twelve of 96, eleven gaps of 24 and 40 of padding
    // make 1456, against a view of 420.
    column.fitContent = true;
    scroll.content = &rt;
    for (int i = 1; i <= 12; ++i)
        FocusableButton(scene, content, "Room " + std::to_string(i),
                        i % 3 == 0 ? "ButtonYellow" : "ButtonBlue", {560, 96});
}

}  // namespace

void BuildShowcaseWindow(Scene& scene) {
    GameObject* canvas = scene.CreateObject("ShowcaseCanvas");
    canvas->AddComponent<Canvas>().sortingOrder = 10;
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<GraphicRaycaster>();

    // Anchored to the bottom of the 1080x1920 reference screen.
    GameObject* panelObject = MakeRect(scene, canvas, "Panel", {540, 230}, {1000, 400});
    auto& panel = panelObject->AddComponent<Image>();
    panel.sprite = "Panel";
    panel.type = ImageType::Sliced;

    Label(scene, panelObject, "<b>Vaultmire</b>", {500, 340}, {900, 80}, 60).color = Rgb(0x4a2e1f);
    BuildPreviewPanel(scene, canvas);
    BuildRoomList(scene, canvas);
    Label(scene, panelObject,
          "Clear the room: <color=#c98e17>+25</color> <sprite=\"Gold\" index=0>  "
          "<color=red>1</color> <sprite=\"GoldKey\" index=0>  3 <sprite=\"Gem\" index=0>",
          {500, 250}, {900, 70}, 40)
        .color = Rgb(0x3b2a22);

    // Held by a shared pointer because the listeners run long after this function has ended, and
    // both must change the same amount.
    auto gold = std::make_shared<float>(1200.0f);
    Text& counter = Label(scene, panelObject, "", {500, 170}, {900, 60}, 40);
    counter.color = Rgb(0x3b2a22);
    auto refresh = [&counter, gold] {
        counter.text =
            "Wallet: " + FloatExtension::FormatForMainPanel(*gold) + " <sprite=\"Gold\" index=0>";
    };
    refresh();

    const struct {
        const char* sprite;
        const char* caption;
        float delta;
        float x;
    } buttons[] = {{"ButtonGreen", "Collect", 250.0f, 280.0f},
                   {"ButtonRed", "Spend", -100.0f, 720.0f}};
    for (const auto& b : buttons) {
        GameObject* o = MakeRect(scene, panelObject, b.caption, {b.x, 70}, {300, 100});
        auto& image = o->AddComponent<Image>();
        image.sprite = b.sprite;
        image.type = ImageType::Sliced;
        auto& button = o->AddComponent<Button>();
        // Copied out of the table, which is a local array and is gone by the time a click arrives.
        const float delta = b.delta;
        // The amount stops at zero: from 1200 Collect gives 1450 and Spend gives 1100, while Spend
        // at 50 leaves 0.
        button.onClick.AddListener([gold, delta, refresh] {
            *gold = std::max(0.0f, *gold + delta);
            refresh();
        });
        Label(scene, o, b.caption, {150, 50}, {280, 90}, 44).settings.bold = true;
    }
}

}  // namespace vm
