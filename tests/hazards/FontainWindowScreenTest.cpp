// The fountain's offer window as its builder lays it out: its buttons answer taps (the free
// heal, then the advertisement heal in the same place), every caption fits its box in each of
// the five languages, and each language is drawn to fontain_window_<Language>.png so the look
// can be checked.
#include "hazards/FontainWindow.h"
#include "platform/content/ContentRoot.h"
#include "platform/localization/LocalizationTable.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/Store.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UiRenderer.h"
#include "platform/ui/UiScreenFixture.h"
#include "root/GameWindows.h"
#include "ui/LocalizedText.h"
#include "ui/WindowLayout.h"
#include "ui/WindowManager.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include <string>

namespace vm::test {
namespace {

// The member initialisers do the set-up, and C++ runs them in declaration order: tween system,
// store and texts, window layout, then the reference to the window. Moving one of them up or down
// changes what exists when the window is built.
class FontainWindowScreen : public UiScreen {
  protected:
    void TearDown() override {
        // The language table and the store are process-wide and outlive this fixture's engine, so
        // both are put back for the tests that follow.
        LocalizationTable::Instance().SetLanguage(LanguageGame::English);
        Store::Install(nullptr);
    }
    TweenSystem& tweens = engine.AddSystem<TweenSystem>();
    // The store and the texts before the window is built, as at the game's boot.
    bool ready = [] {
        Store::Install(std::make_unique<MemoryStore>());
        // The result is kept in ready for a test to assert on, because the fatal ASSERT macros
        // only work in functions that return void.
        return bool(LocalizationTable::Instance().Load(ContentRoot(VM_CONTENT_DIR)));
    }();
    WindowManager& manager = BuildWindowLayout(scene, GameWindowBuilders());
    // Dereferences the singleton, so it has to stay below the BuildWindowLayout call that creates
    // the window.
    FontainWindow& window = *FontainWindow::Instance();

    void Open() {
        // No fountain is attached; the choice of offer and the buttons are tested without one. A
        // failed ASSERT below leaves Open only, not the test that called it.
        window.Init(nullptr);
        ASSERT_TRUE(manager.OpenWindow(WindowType::FontainWindow));
        engine.Frame(1.0 / 60.0);
    }
    // Taps the middle of a button as a player would.
    void TapButton(const Ref<Button>& button) {
        ASSERT_TRUE(button);
        Tap(CanvasRectOf(button->gameObject()).center());
        engine.Frame(1.0 / 60.0);
    }
};

TEST_F(FontainWindowScreen, TheBuiltWindowIsTheFountainsOfferAndItsButtonsAnswerTaps) {
    ASSERT_TRUE(ready);
    ASSERT_EQ(manager.Find(WindowType::FontainWindow), &window);
    ASSERT_TRUE(window.btnClose && window.btnFreeHeal && window.btnWatchForHeal &&
                window.btnBuyForHeal);
    Open();
    EXPECT_TRUE(window.btnFreeHeal->gameObject().activeInHierarchy());
    EXPECT_FALSE(window.btnWatchForHeal->gameObject().activeInHierarchy());
    EXPECT_FALSE(window.btnBuyForHeal->interactable) << "no gems in the wallet";

    TapButton(window.btnFreeHeal);
    EXPECT_FALSE(window.IsShown());
    // This stored 1 is what makes the second Open offer the advertisement heal in place of the
    // free one.
    EXPECT_EQ(Store::Get().GetInt(FontainWindow::kFirstHealKey, 0), 1);

    // Afterwards the advertisement heal stands where the free one stood.
    Open();
    EXPECT_FALSE(window.btnFreeHeal->gameObject().activeInHierarchy());
    EXPECT_TRUE(window.btnWatchForHeal->gameObject().activeInHierarchy());
    // The free button is inactive by now, but its rect can still be read for the comparison.
    EXPECT_EQ(CanvasRectOf(window.btnWatchForHeal->gameObject()).center(),
              CanvasRectOf(window.btnFreeHeal->gameObject()).center());
    TapButton(window.btnClose);
    EXPECT_FALSE(window.IsShown());
}

TEST_F(FontainWindowScreen, EveryCaptionFitsItsBoxInEveryLanguageAndIsDrawn) {
    const int w = 540, h = 960;
    GlContext gl(w, h);
    Open();
    std::vector<Text*> labels;
    std::vector<Button*> buttons;
    // Depth-first walk with its own stack. An inactive object is dropped together with its
    // children, so the hidden advertisement button is left out; it shares the free button's place
    // and would show up as an overlap below.
    std::vector<GameObject*> stack{&window.gameObject()};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!o->activeInHierarchy()) continue;
        if (Text* t = o->GetComponent<Text>()) labels.push_back(t);
        if (Button* b = o->GetComponent<Button>()) buttons.push_back(b);
        for (GameObject* c : o->children()) stack.push_back(c);
    }
    // Guards the loops below, which would pass without checking anything if the walk found no
    // labels.
    ASSERT_GE(labels.size(), 4u);
    // A caption lies on its own button or clear of every button.
    for (Text* label : labels)
        for (Button* button : buttons)
            if (!label->gameObject().IsChildOf(button->gameObject())) {
                const Rect a = CanvasRectOf(label->gameObject());
                const Rect b = CanvasRectOf(button->gameObject());
                // Two rects are clear of each other if one ends before the other begins on either
                // axis. Touching edges count as clear: a caption from x 10, 20 wide, ends at 30
                // and may sit beside a button starting at 30.
                EXPECT_TRUE(a.x >= b.x + b.width || b.x >= a.x + a.width || a.y >= b.y + b.height ||
                            b.y >= a.y + a.height)
                    << label->text << " overlaps " << button->gameObject().name();
            }
    for (LanguageGame language : kLanguages) {
        LocalizationTable::Instance().SetLanguage(language);
        for (Text* label : labels) {
            if (const auto* key = label->GetComponent<LocalizedText>()) {
                EXPECT_TRUE(LocalizationTable::Instance().Has(key->key())) << key->key();
                // No frame runs after SetLanguage, so a LocalizedText has to rewrite its label
                // immediately.
                EXPECT_EQ(label->text, LocalizationTable::Instance().Get(key->key()));
            }
            const Rect box = CanvasRectOf(label->gameObject());
            const TextLayout laid =
                LayoutText(label->text, label->settings, box, SpriteAtlas::Shared());
            // Half a unit of slack for rounding: in a box 200 wide, text of 200.4 passes and 200.6
            // fails.
            EXPECT_LE(laid.size.x, box.size().x + 0.5f)
                << EnumName(language) << ": " << label->text;
            EXPECT_LE(laid.size.y, box.size().y + 0.5f)
                << EnumName(language) << ": " << label->text;
        }
        // Without a GL context only the picture is skipped; the text and fit checks above have
        // already run for this language.
        if (!gl.ok()) continue;
        UiRenderer renderer(scene);
        glClearColor(0.18f, 0.24f, 0.3f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        renderer.Draw(w, h);
        std::vector<uint8_t> pixels(std::size_t(w) * h * 4), flipped(pixels.size());
        // GL returns the bottom row first and PNG wants the top one first, so the loop below fills
        // row 0 from row 959. A row is 540 x 4 = 2160 bytes, a multiple of GL's default pack
        // alignment of 4, so the rows come without padding.
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        for (int y = 0; y < h; ++y)
            std::copy_n(&pixels[std::size_t(h - 1 - y) * w * 4], w * 4,
                        &flipped[std::size_t(y) * w * 4]);
        const std::string file = "fontain_window_" + std::string(EnumName(language)) + ".png";
        EXPECT_TRUE(stbi_write_png(file.c_str(), w, h, 4, flipped.data(), w * 4));
    }
}

}  // namespace
}  // namespace vm::test
