/*
 * Covers the UI pieces that can be checked without drawing to a screen: rich text parsing, text
 * layout against the shared atlas, anchors and screen mapping, group fading, value callbacks and
 * image fill geometry. Markup is first tested as parsed elements and then through LayoutText,
 * which turns it into quads. The hierarchy tests build objects under a 1080x1920 canvas and
 * compare rectangles in canvas units with y up, while pointer positions use screen pixels with y
 * down.
 */
#include "UiFixture.h"
#include "platform/ui/RichText.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTree.h"

namespace vm::test {
namespace {

using Kind = RichElement::Kind;

TEST(RichText, ColourSizeSpriteAndLineBreakMarkupIsRead) {
    const auto e = ParseRichText(
        "Get <color=red>100</color> <sprite=\"Gold\" index=0>\n<size=150%>big</size>", 40);
    // An assert, because the checks below index the elements and would read past the end of a
    // shorter result.
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[0].text, U"Get ");
    // An empty colour means no colour tag was open around this text.
    EXPECT_FALSE(e[0].color.has_value());
    EXPECT_EQ(e[1].text, U"100");
    EXPECT_EQ(*e[1].color, Color(1, 0, 0, 1));
    EXPECT_EQ(e[2].text, U" ");
    EXPECT_EQ(e[3].kind, Kind::Sprite);
    EXPECT_EQ(e[3].sprite, "Gold");
    EXPECT_EQ(e[4].kind, Kind::LineBreak);
    EXPECT_EQ(e[5].text, U"big");
    // A percentage is taken of the base size passed in: 150% of 40 is 60.
    EXPECT_FLOAT_EQ(e[5].size, 60.0f);
}

// Closing a colour returns to the one around it, not to the default, so "c" is green again after
// the red "b". Hex 80 gives an alpha of 128 / 255, the short form F00 doubles each digit to
// FF0000, and a colour written without alpha is opaque.
TEST(RichText, NestedTagsCloseInOrderAndHexColoursParse) {
    const auto e = ParseRichText("<color=#00ff0080>a<color=#F00>b</color>c</color>d\\ne", 10);
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(*e[0].color, Color(0, 1, 0, 128 / 255.0f));
    EXPECT_EQ(*e[1].color, Color(1, 0, 0, 1));
    EXPECT_EQ(*e[2].color, Color(0, 1, 0, 128 / 255.0f));
    EXPECT_FALSE(e[3].color.has_value());
    EXPECT_EQ(e[4].kind, Kind::LineBreak) << "the two characters \\n break the line";
    EXPECT_EQ(e[5].text, U"e");
}

// A tag that can't be read has to reach the player as typed instead of vanishing. The doubled
// bracket case is the exception: the valid inner tag is consumed and only the outer "<" and ">"
// remain.
TEST(RichText, MalformedTagsStayAsText) {
    const struct {
        const char* in;
        const char32_t* out;
    } cases[] = {
        {"<color=nocolour>x", U"<color=nocolour>x"},
        {"a </color> b", U"a </color> b"},
        {"<size=big>x</size>", U"<size=big>x</size>"},
        {"<size=-50>x", U"<size=-50>x"},
        {"1 < 2 > 0", U"1 < 2 > 0"},
        {"<color=red", U"<color=red"},
        {"<sprite=>", U"<sprite=>"},
        {"<sprite=\"Gold index=0>", U"<sprite=\"Gold index=0>"},
        {"<unknown>", U"<unknown>"},
        {"<<b>>", U"<>"},
        {"<", U"<"},
    };
    for (const auto& c : cases) {
        std::u32string all;
        // Only the text parts are joined, so a tag wrongly accepted as a sprite, colour or size
        // would leave a gap in the result.
        for (const auto& e : ParseRichText(c.in, 20)) all += e.text;
        EXPECT_EQ(all, c.out) << c.in;
    }
}

TEST(RichText, BrokenUtf8AndUnknownSpritesStillLayOut) {
    const auto& atlas = SpriteAtlas::Shared();
    TextSettings s;
    const Rect box{0, 0, 600, 200};
    // Truncated sequences decode to replacement glyphs; nothing reads past the end.
    const TextLayout broken = LayoutText("ok \xE2\x82", s, box, atlas);
    // The space makes no quad. E2 82 is the start of a three-byte sequence, and each of the two
    // stray bytes gets a glyph: 2 + 2 = 4.
    EXPECT_EQ(broken.quads.size(), 4u);  // o, k and one per bad byte
    // An unknown sprite name shows its tag as written.
    const TextLayout unknown = LayoutText("<sprite=\"Nope\">", s, box, atlas);
    // The tag has no spaces, so each of its 15 characters yields one quad.
    EXPECT_EQ(unknown.quads.size(), std::string("<sprite=\"Nope\">").size());
    const TextLayout known = LayoutText("<sprite=\"Dot\">", s, box, atlas);
    ASSERT_EQ(known.quads.size(), 1u);
    // "Dot" comes from the tests' own art source. It is a picture, so its quad must not be marked
    // as a distance field like a glyph.
    EXPECT_FALSE(known.quads[0].sdf);
}

TEST(TextLayout, WrapsAtSpacesAlignsAndCoversEveryLanguage) {
    const auto& atlas = SpriteAtlas::Shared();
    TextSettings s;
    s.fontSize = 40;
    s.alignment = TextAnchor::UpperLeft;
    const Rect box{100, 100, 300, 600};
    const TextLayout one = LayoutText("Hello", s, box, atlas);
    EXPECT_EQ(one.lines, 1);
    const TextLayout wrapped =
        LayoutText("The quick brown fox jumps over the lazy dog", s, box, atlas);
    EXPECT_GT(wrapped.lines, 2);
    EXPECT_LE(wrapped.size.x, box.width + 0.01f);
    for (const auto& q : wrapped.quads)
        EXPECT_GE(q.rect.x, box.x - 6);  // glyph quads carry the distance field's padding
    // Every letter of the five languages has a glyph of its own (not the '?' fallback).
    const Font& font = atlas.font(FontStyle::Regular);
    // Going through a u32string leaves out the literal's terminating zero, which a loop over the
    // array itself would also look up.
    for (char32_t c : std::u32string(U"ÄÖÜßéèêçœŒñ¿¡ЖЩЫЁжщыё€…")) {
        ASSERT_NE(font.Find(c), nullptr);
        EXPECT_NE(font.Find(c), font.Find(U'?')) << uint32_t(c);
    }
}

using Layout = UiFixture;

TEST_F(Layout, AnchorsScaleWithTheViewportAndLetterbox) {
    GameObject* canvas = MakeCanvas("c", 0);
    GameObject* bar = scene.CreateObject("top bar", canvas);
    auto& rt = bar->AddComponent<RectTransform>();
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    rt.sizeDelta = {-40, 200};  // 20 in from each side, 200 tall, at the top
    // The anchors span the full 1080 width, so sizeDelta.x is added to it: 1080 - 40 = 1040,
    // centred by the pivot to start at 20. The top stays at 1920, which puts the bottom at 1720.
    EXPECT_EQ(rt.CanvasRect(), (Rect{20, 1720, 1040, 200}));

    GameObject* corner = MakeRect(canvas, "corner", {0, 0}, {100, 100});
    auto& c = *corner->GetComponent<RectTransform>();
    c.anchorMin = c.anchorMax = {1, 0};
    c.pivot = {1, 0};
    c.anchoredPosition = {-10, 10};
    // The anchor and pivot are both the bottom-right corner: the right edge is 1080 - 10 = 1070
    // and the left edge 970.
    EXPECT_EQ(c.CanvasRect(), (Rect{970, 10, 100, 100}));

    // Two viewports: the portrait phone and a landscape desktop window (letterboxed).
    const auto phone = ScreenMapping::Fit({1080, 1920}, {540, 960});
    EXPECT_FLOAT_EQ(phone.scale, 0.5f);
    EXPECT_EQ(phone.offset, Vec2(0, 0));
    const auto desktop = ScreenMapping::Fit({1080, 1920}, {1280, 720});
    // The smaller ratio wins so that the whole canvas fits: 720 / 1920 = 0.375, against 1280 /
    // 1080. The canvas is then 1080 x 0.375 = 405 pixels wide, leaving a 437.5 pixel bar on each
    // side.
    EXPECT_FLOAT_EQ(desktop.scale, 0.375f);
    EXPECT_FLOAT_EQ(desktop.offset.x, (1280 - 405) / 2.0f);
    EXPECT_EQ(desktop.CanvasToPixels({970, 10}), Vec2(437.5f + 363.75f, 3.75f));
    // The same point in screen coordinates maps back onto the element.
    events.SetViewport({1280, 720});
    // Canvas point (1000, 50), inside the corner element. Screen y runs down from the top, hence
    // the subtraction from 720.
    const Vec2 screen{437.5f + 1000 * 0.375f, 720 - 50 * 0.375f};
    ASSERT_TRUE(events.Raycast(screen) == std::nullopt);  // no graphic on it yet
    corner->AddComponent<Image>();
    ASSERT_TRUE(events.Raycast(screen).has_value());
    EXPECT_EQ(&events.Raycast(screen)->graphic->gameObject(), corner);
    EXPECT_FALSE(events.IsPointerOverUi(Vec2{100, 360})) << "the bars beside the canvas";

    // Local scale (a button's press animation) scales about the pivot, children too.
    corner->SetLocalScale({0.5f, 0.5f, 1});
    // The pivot stays at (1070, 10), so halving the width moves the left edge to 1070 - 50 = 1020.
    EXPECT_EQ(c.CanvasRect(), (Rect{1020, 10, 50, 50}));
}

TEST_F(Layout, FadersMultiplyDownTheHierarchy) {
    GameObject* canvas = MakeCanvas("c", 0);
    GameObject* panel = MakeRect(canvas, "panel", {500, 500}, {400, 400});
    GameObject* icon = MakeRect(panel, "icon", {50, 50}, {50, 50});
    icon->AddComponent<Image>();
    canvas->AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& inner = panel->AddComponent<CanvasGroup>();
    inner.alpha = 0.5f;
    inner.interactable = false;
    const GroupState g = EffectiveGroup(*icon);
    // Alphas multiply, 0.5 x 0.5, while one group that is not interactable is enough to switch off
    // everything under it.
    EXPECT_FLOAT_EQ(g.alpha, 0.25f);
    EXPECT_FALSE(g.interactable);
    EXPECT_TRUE(g.blocksRaycasts);
    const UiLayer layer = CollectLayer(*canvas->GetComponent<Canvas>());
    // The panel has no graphic of its own, so the icon is the only item, and it carries the same
    // combined state.
    ASSERT_EQ(layer.items.size(), 1u);
    EXPECT_FLOAT_EQ(layer.items[0].group.alpha, 0.25f);
    inner.ignoreParentGroups = true;
    // The walk up stops at the panel, so the canvas's 0.5 no longer counts.
    EXPECT_FLOAT_EQ(EffectiveGroup(*icon).alpha, 0.5f);
}

TEST_F(Layout, SettingToggleAndInputValuesInCodeFiresTheirCallbacksOnChange) {
    GameObject* o = MakeRect(MakeCanvas("c", 0), "t", {0, 0}, {10, 10});
    auto& toggle = o->AddComponent<Toggle>();
    std::vector<bool> seen;
    toggle.onValueChanged.AddListener([&](bool v) { seen.push_back(v); });
    toggle.SetIsOn(true);
    // Setting the value it already has must stay silent, which is why only two changes are
    // recorded.
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_EQ(seen.size(), 2u);

    auto& input = o->AddComponent<TextInput>();
    std::string last;
    input.onChanged.AddListener([&](const std::string& t) { last = t; });
    input.characterLimit = 3;
    input.SetText("Жёлтый");
    // The limit counts characters, not bytes: these three letters take six bytes in UTF-8. The
    // listener receives the text already cut.
    EXPECT_EQ(last, "Жёл");

    Button& b = o->AddComponent<Button>();
    int clicks = 0;
    b.onClick.AddListener([&] { ++clicks; });
    b.onClick.AddListener([&] { ++clicks; });
    b.Press();
    b.onClick.RemoveAllListeners();
    b.Press();
    // One press ran both listeners; the second press found none.
    EXPECT_EQ(clicks, 2);
}

TEST(ImageFill, RadialAndHorizontalFillCoverTheRightShare) {
    const auto& atlas = SpriteAtlas::Shared();
    Engine engine;
    GameObject* o = engine.scene().CreateObject("img");
    auto& img = o->AddComponent<Image>();
    img.type = ImageType::Filled;
    // Returns the share of the 100x200 rectangle that the generated triangles cover. The mesh is
    // new on each call, so one measurement doesn't add to the next.
    auto area = [&](float fill, FillMethod method) {
        img.fillAmount = fill;
        img.fillMethod = method;
        UiMesh mesh;
        img.Populate(mesh, atlas, {0, 0, 100, 200}, colors::kWhite);
        float a = 0;
        for (std::size_t i = 0; i + 2 < mesh.vertices.size(); i += 3) {
            const Vec2 p = mesh.vertices[i].position, q = mesh.vertices[i + 1].position,
                       r = mesh.vertices[i + 2].position;
            // Half the cross product of two edges is the triangle's area, and abs makes the
            // winding irrelevant. Overlapping triangles would count twice and show up as too large
            // a share. A horizontal fill of 0.3 covers 30 x 200 = 6000 of 20000.
            a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
        }
        return a / 20000.0f;
    };
    EXPECT_NEAR(area(0.3f, FillMethod::Horizontal), 0.3f, 1e-4f);
    EXPECT_NEAR(area(0.5f, FillMethod::Radial360), 0.5f, 1e-4f);
    EXPECT_NEAR(area(1.0f, FillMethod::Radial360), 1.0f, 1e-4f);
    EXPECT_NEAR(area(0.0f, FillMethod::Radial360), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace vm::test
