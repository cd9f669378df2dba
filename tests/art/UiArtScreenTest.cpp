// The game's UI art on one screen (text with inline sprites, every icon family, sliced
// buttons, a bar, a radial fill and the video stand-in's clip), drawn with the real batcher into
// an offscreen GL context and written to ui_screen.png in the working directory, so the look can
// be checked.
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UiRenderer.h"
#include "platform/ui/UiScreenFixture.h"
#include "platform/ui/VideoPlayerStandIn.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include <set>
#include <string>

namespace vm::test {
namespace {

// Build lays out a 1080x1920 canvas from back to front: the background comes first and each later
// piece goes over what it overlaps. The scene and canvas come from the UiScreen base, and the test
// calls Build itself once it knows that a GL context exists.
class GameArtScreen : public UiScreen {
  protected:
    void Build() {
        // The White sprite is tinted through its colour, so one piece of art serves for a plain
        // rectangle of any shade.
        auto& bg = Img(canvas, "White", {540, 960}, {1080, 1920});
        bg.color = Rgb(0x2d6a8f);
        auto& panel = Img(canvas, "Panel", {540, 1150}, {960, 1300});
        panel.type = ImageType::Sliced;
        GameObject* p = &panel.gameObject();
        // A child is placed from its parent's corner, not from the canvas: x 480 is the middle of
        // the 960 wide panel. The same holds for the button labels below, where 105 is half of
        // 210.
        auto& title = Label(p, "<b>Vaultmire</b>", {480, 1200}, {900, 120}, 84);
        title.color = Rgb(0x4a2e1f);
        // One label covers the cases of the text code together: colours by hex value and by name,
        // sprites with and without an index, a relative size, Cyrillic and accented letters, and a
        // malformed tag and colour that have to remain visible as plain text.
        Label(p,
              "Get <color=#c98e17>250</color> <sprite=\"Gold\" index=0> and "
              "<color=red>3</color> <sprite=\"GoldKey\" index=0>\n"
              "<size=70%>Русский: Ещё уровень! Français: œuvre, été — Ça va?</size>\n"
              "Deutsch: Größe, Übung · Español: ¿Niño? <sprite=\"Gem\"> <sprite=\"Scroll\">\n"
              "Bad <tag> and <color=nope>stay as text",
              {480, 960}, {880, 360}, 48)
            .color = Rgb(0x3b2a22);
        // The 36 names fill four rows of nine. A 37th would open a fifth row at y 260, reaching
        // down to 216 and so into the buttons, whose top edge is at 255; the layout must move
        // before the list grows.
        const char* icons[] = {"Stat_SpeedMove",
                               "Stat_StartPower",
                               "Stat_AddResForKillEnemy",
                               "Stat_AddResForRoom",
                               "Stat_ValueChest",
                               "Stat_ValueBonusPowerForKill",
                               "Stat_ChanceBonusPowerForKill",
                               "Quest_KillEnemy",
                               "Quest_TakingTrapRoom",
                               "Quest_CollectGold",
                               "Quest_WatcherAD",
                               "Quest_CompleteAllDaily",
                               "Bonus_Spear",
                               "Bonus_Flash",
                               "Bonus_Power",
                               "Bonus_Midas",
                               "Bonus_ChanceBonus",
                               "Skill_Splash",
                               "Skill_Berserk",
                               "Skill_Earthquake",
                               "Window_MainWindow",
                               "Window_StatWindow",
                               "Window_ProgressMap",
                               "Window_DailyTask",
                               "Window_Shop",
                               "Window_SettingWindow",
                               "Star",
                               "StarEmpty",
                               "Lock",
                               "Close",
                               "Check",
                               "Heart",
                               "Sound",
                               "Music",
                               "Vibration",
                               "Pause"};
        // The remainder picks the column and the quotient the row. Icon 10 is in column 1 of row
        // 1, at x 187.5 and y 560.
        for (int i = 0; i < int(std::size(icons)); ++i)
            Img(p, icons[i], {90 + (i % 9) * 97.5f, 660 - (i / 9) * 100.0f}, {88, 88});
        const char* buttons[] = {"ButtonGreen", "ButtonRed", "ButtonBlue", "ButtonYellow"};
        for (int i = 0; i < 4; ++i) {
            auto& b = Img(p, buttons[i], {135 + i * 230.0f, 200}, {210, 110});
            // Slicing keeps the corners of the art at their own size and stretches the middle, so
            // the rounded edges are not distorted at 210x110.
            b.type = ImageType::Sliced;
            b.gameObject().AddComponent<Button>();
            Label(&b.gameObject(),
                  i == 0   ? "Play"
                  : i == 1 ? "Quit"
                  : i == 2 ? "Shop"
                           : "×2",
                  {105, 60}, {200, 100}, 46)
                .settings.bold = true;
        }
        auto& back = Img(canvas, "BarBack", {400, 380}, {600, 60});
        back.type = ImageType::Sliced;
        // Position and size are left at zero because Stretch and then the slider decide the rect.
        auto& fill = Img(&back.gameObject(), "BarFill", {0, 0}, {0, 0});
        fill.type = ImageType::Sliced;
        fill.color = Rgb(0x6ad26a);
        fill.GetComponent<RectTransform>()->Stretch({6, 6}, {6, 6});
        auto& slider = back.gameObject().AddComponent<Slider>();
        slider.fillRect = fill.GetComponent<RectTransform>();
        // The value is set after fillRect, so the slider already has the rect it must size when
        // 0.65 arrives.
        slider.SetValue(0.65f);
        auto& ring = Img(canvas, "Circle", {860, 380}, {150, 150});
        ring.type = ImageType::Filled;
        // A fill of 0.7 covers 252 of the 360 degrees. The icon placed next has the same centre
        // but is 110 wide against 150, so the fill shows as a rim around it.
        ring.fillMethod = FillMethod::Radial360;
        ring.fillAmount = 0.7f;
        ring.color = Color(0, 0, 0, 0.45f);
        Img(canvas, "Skill_Berserk", {860, 380}, {110, 110});
        auto& video =
            MakeRect(canvas, "video", {540, 150}, {480, 270})->AddComponent<VideoPlayerStandIn>();
        // ASSERT_TRUE works in functions that return void, as Build does. DrawAndSave returns a
        // count and therefore keeps to EXPECT.
        ASSERT_TRUE(video.SetClip("Orvia"));
        video.Play();
        // Moves the clip on from its start, so the picture shows a frame from part way through it.
        video.Advance(0.3f);
    }
};

// Draws the scene's screen canvases and writes them to `file`; the number of distinct colours.
std::size_t DrawAndSave(Scene& scene, int w, int h, const char* file) {
    // The renderer is made here, after the caller has created the GL context, and is gone before
    // that context is.
    UiRenderer renderer(scene);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    renderer.Draw(w, h);
    // Text, icons, panels and the video must all go out in one batch. A second call means that
    // some piece broke it, for instance by needing another texture or another state.
    EXPECT_EQ(renderer.lastDrawCalls(), 1);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // Four bytes a pixel, so 720x1280 needs 3,686,400. Widening w first makes the whole product
    // std::size_t arithmetic instead of int.
    std::vector<uint8_t> pixels(std::size_t(w) * h * 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::vector<uint8_t> flipped(pixels.size());
    // GL hands back the bottom row first while a PNG starts at the top, so the rows are reversed:
    // at height 1280, output row 0 is read from row 1279.
    for (int y = 0; y < h; ++y)
        std::copy_n(&pixels[std::size_t(h - 1 - y) * w * 4], w * 4,
                    &flipped[std::size_t(y) * w * 4]);
    EXPECT_TRUE(stbi_write_png(file, w, h, 4, flipped.data(), w * 4));

    std::set<uint32_t> distinct;
    // Red, green and blue are packed into 24 bits, so 255, 90, 79 becomes 0xff5a4f. Alpha is left
    // out, since a difference in it alone would not be a different visible colour.
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        distinct.insert(uint32_t(pixels[i]) << 16 | uint32_t(pixels[i + 1]) << 8 | pixels[i + 2]);
    return distinct.size();
}

TEST_F(GameArtScreen, DrawsTextIconsAndPanelsIntoAGlContext) {
    const int w = 720, h = 1280;
    GlContext gl(w, h);
    // A machine without offscreen GL skips the test instead of failing it. The check comes before
    // Build, so nothing is laid out for a screen that cannot be drawn.
    if (!gl.ok()) GTEST_SKIP() << "no offscreen GL context here";
    Build();
    EXPECT_GT(DrawAndSave(scene, w, h, "ui_screen.png"), 500u)
        << "a drawn screen has many colours, not a blank one";
}

// The menus' pieces at the size they are seen on a 540x960 phone: the map under its level
// buttons, the tab bar, toggles, the items, the effects tinted as the screens tint them.
TEST_F(GameArtScreen, DrawsTheMenusPiecesAtPhoneSize) {
    const int w = 540, h = 960;
    GlContext gl(w, h);
    if (!gl.ok()) GTEST_SKIP() << "no offscreen GL context here";
    // The canvas stays 1080x1920 units while the target has half that many pixels each way, so a
    // 110 unit button comes out 55 pixels wide. The map takes the upper left quarter and the dark
    // panel the upper right one.
    Img(canvas, "MapBackground", {270, 1440}, {540, 960});
    const char* levels[] = {"LevelButtonPassed", "LevelButtonPassed", "LevelButtonNext",
                            "LevelButtonLocked", "LevelButtonBoss"};
    for (int i = 0; i < 5; ++i) {
        // Odd buttons sit 90 units higher, which gives the row a zigzag like a path on the map.
        auto& b = Img(canvas, levels[i], {70 + i * 100.0f, 1200 + (i % 2) * 90.0f}, {110, 110});
        // The temporary made by to_string lives until the end of the whole statement, so its
        // c_str() pointer is valid throughout the Label call.
        Label(&b.gameObject(), i == 4 ? "5" : std::to_string(i + 1).c_str(), {55, 60}, {110, 110},
              44)
            .settings.bold = true;
    }
    Img(canvas, "LevelMarker", {270, 1390}, {90, 90});
    auto& dark = Img(canvas, "PanelDark", {810, 1440}, {540, 960});
    dark.type = ImageType::Sliced;
    // Rays, glow and gift share one centre and shrink from 460 to 300 to 180, so each leaves a
    // border of the one behind it visible. Their order of creation matters.
    auto& rays = Img(canvas, "Rays", {810, 1640}, {460, 460});
    rays.color = Rgb(0xffe27a);
    auto& glow = Img(canvas, "Glow", {810, 1640}, {300, 300});
    glow.color = Rgb(0xffd54a);
    Img(canvas, "Gift", {810, 1640}, {180, 180});
    const Color confetti[] = {Rgb(0xff5a4f), Rgb(0x3fa9f5), Rgb(0x5cc94a), Rgb(0xffc83d)};
    // Colours repeat every four pieces and heights every three, while the angle grows by 37
    // degrees a piece, up to 259 for the last, so no two pieces look alike.
    for (int i = 0; i < 8; ++i) {
        auto& piece = Img(canvas, "Confetti", {600 + i * 55.0f, 1860 - (i % 3) * 40.0f}, {24, 36});
        piece.color = confetti[i % 4];
        piece.gameObject().SetLocalEulerAngles({0.0f, 0.0f, float(i * 37)});
    }
    auto& banner = Img(canvas, "BossBanner", {810, 1280}, {500, 150});
    banner.type = ImageType::Sliced;
    Label(&banner.gameObject(), "BOSS", {250, 84}, {300, 90}, 56).settings.bold = true;
    Img(canvas, "ConsentShield", {810, 1080}, {150, 150});
    auto& panel = Img(canvas, "Panel", {540, 600}, {1040, 760});
    panel.type = ImageType::Sliced;
    const char* items[] = {"ui/items/boots", "ui/items/armor", "ui/items/sword", "ui/items/empty"};
    for (int i = 0; i < 4; ++i) {
        auto& slot = Img(canvas, "PanelDark", {180 + i * 240.0f, 820}, {200, 200});
        slot.type = ImageType::Sliced;
        Img(&slot.gameObject(), items[i], {100, 100}, {150, 150});
    }
    const char* tracks[] = {"ToggleTrackOn", "ToggleTrackOff"};
    for (int i = 0; i < 2; ++i) {
        auto& track = Img(canvas, tracks[i], {240 + i * 300.0f, 560}, {180, 84});
        track.type = ImageType::Sliced;
        // The knob sits 42 units, half the track's height, from one end: at x 42 when off and at
        // 180 - 42 = 138 when on.
        Img(&track.gameObject(), "ToggleKnob", {i == 0 ? 138.0f : 42.0f, 42}, {76, 76});
    }
    auto& bell = Img(canvas, "Window_DailyTask", {850, 560}, {120, 120});
    Img(&bell.gameObject(), "BadgeDot", {108, 108}, {40, 40});
    for (int i = 0; i < 5; ++i) {
        // Five tabs at a pitch of 216 span the full 1080 units. Each is 212 wide, which leaves a
        // gap of 4 between neighbours, and the middle one is the active tab.
        auto& tab = Img(canvas, i == 2 ? "TabActive" : "Tab", {108 + i * 216.0f, 90}, {212, 180});
        tab.type = ImageType::Sliced;
        Img(&tab.gameObject(), i == 2 ? "Window_MainWindow" : "Window_Shop", {106, 90}, {100, 100});
    }
    EXPECT_GT(DrawAndSave(scene, w, h, "ui_menu_art.png"), 500u);
    // Every piece still packs, in the page size the renderer is known to hold (docs/ui.md).
    const AtlasPage& page = SpriteAtlas::Shared().artPage();
    // The limit is on the area, 2,097,152 pixels, and not on either side, so a page of 1024x2048
    // passes as well as one of 2048x1024.
    EXPECT_LE(page.width * page.height, 2048 * 1024);
}

}  // namespace
}  // namespace vm::test
