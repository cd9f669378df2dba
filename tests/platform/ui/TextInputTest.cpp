/*
 * Plays a text field the way a user does: a tap on it starts editing, then typed text, caret moves
 * and backspaces go through the event system to the field. Each test reads back the text, the
 * caret position or WantsTextInput, which is true only while a usable field is being edited. Every
 * test gets a fresh field with no focus, so it has to tap at (540, 1000) before typing has an
 * effect.
 */
#include "UiFixture.h"

#include "platform/ui/Text.h"

#include <string>

namespace vm::test {
namespace {

class TextEditing : public UiFixture {
  protected:
    // Members are built in declaration order, so the canvas has to stand above the field and the
    // button that are parented to it.
    GameObject* canvas = MakeCanvas("c", 0);
    GameObject* field = MakeRect(canvas, "field", {540, 1000}, {600, 100});
    TextInput& input = field->AddComponent<TextInput>();
    int clicks = 0;
    Button& elsewhere = MakeButton(canvas, "other", {540, 400}, {300, 100}, &clicks);

    TextEditing() { field->AddComponent<Image>(); }
};

// The caret counts characters, not bytes: "héllo" takes six bytes in UTF-8, yet the caret after it
// is 5.
TEST_F(TextEditing, TypedTextGoesInAtTheCaret) {
    struct Step {
        const char* action;
        const char* text;
        int caret;
    };
    // "t:" types, "<" / ">" move the caret, "b" is backspace, "d" delete.
    const Step steps[] = {
        {"t:héllo", "héllo", 5}, {"<", "héllo", 4}, {"<", "héllo", 3}, {"t:X", "hélXlo", 4},
        {"b", "héllo", 3},       {"d", "hélo", 3},  {">", "hélo", 4},  {">", "hélo", 4},
        {"d", "hélo", 4},        {"b", "hél", 3},
    };
    Tap({540, 1000});
    ASSERT_TRUE(events.WantsTextInput());
    for (const Step& s : steps) {
        const std::string a = s.action;
        // Matches the prefix only, and substr(2) then drops the two marker characters.
        if (a.rfind("t:", 0) == 0) events.TypeText(a.substr(2));
        if (a == "<") events.Navigate({-1, 0});
        if (a == ">") events.Navigate({1, 0});
        if (a == "b") events.Backspace();
        if (a == "d") input.Delete();
        EXPECT_EQ(input.text(), s.text) << a;
        EXPECT_EQ(input.caretPosition(), s.caret) << a;
    }
    input.SetCaretPosition(0);
    events.Backspace();
    EXPECT_EQ(input.text(), "hél") << "backspace at the start removes nothing";
    input.SetText("reset by code");
    // The caret stood at 0, so 13, the length of the new text, shows that SetText moves it to the
    // end.
    EXPECT_EQ(input.caretPosition(), 13);
}

TEST_F(TextEditing, TheCharacterLimitCutsTypedTextAtTheCaret) {
    input.characterLimit = 4;
    Tap({540, 1000});
    events.TypeText("abcdef");
    // The text arrives in one call, and the part that fits is kept rather than the whole being
    // refused.
    EXPECT_EQ(input.text(), "abcd");
    EXPECT_EQ(input.caretPosition(), 4);
}

TEST_F(TextEditing, APressElsewhereEndsTheEditingAndTypingGoesNowhere) {
    Tap({540, 1000});
    events.TypeText("a");
    Tap({540, 400});
    EXPECT_EQ(clicks, 1) << "the press elsewhere still does its own job";
    EXPECT_FALSE(input.isFocused());
    EXPECT_FALSE(events.WantsTextInput());
    events.TypeText("b");
    EXPECT_EQ(input.text(), "a");

    // A press on empty screen ends it too, and so do Enter and Escape.
    Tap({540, 1000});
    // (50, 50) lies outside both the field (x 240 to 840, y 950 to 1050) and the button (x 390 to
    // 690, y 350 to 450).
    events.PointerDown(1, Screen({50, 50}));
    events.PointerUp(1, Screen({50, 50}));
    EXPECT_FALSE(events.WantsTextInput());
    Tap({540, 1000});
    EXPECT_TRUE(events.Submit());
    EXPECT_FALSE(events.WantsTextInput());
    Tap({540, 1000});
    EXPECT_TRUE(events.Back());
    EXPECT_FALSE(events.WantsTextInput());
}

TEST_F(TextEditing, AFieldThatStopsBeingUsableStopsTakingText) {
    Tap({540, 1000});
    input.SetInteractable(false);
    EXPECT_FALSE(events.WantsTextInput());
    events.TypeText("x");
    EXPECT_EQ(input.text(), "");
    input.SetInteractable(true);
    field->SetActive(false);
    EXPECT_FALSE(events.WantsTextInput());
}

TEST_F(TextEditing, TheCaretBarStandsAfterTheTypedCharactersAndHidesWhenEditingEnds) {
    GameObject* label = MakeRect(field, "text", {300, 50}, {580, 80});
    auto& text = label->AddComponent<Text>();
    // With left alignment the text starts at the label's left edge, which is also where the bar's
    // anchored x is measured from, so caret 0 must give x near 0.
    text.settings.alignment = TextAnchor::MiddleLeft;
    GameObject* bar = MakeRect(label, "caret", {0, 0}, {4, 60});
    auto& barImage = bar->AddComponent<Image>();
    input.textComponent = &text;
    input.caretRect = bar->GetComponent<RectTransform>();
    // A zero period keeps the enabled checks below from depending on the phase of a blink.
    input.caretBlinkPeriod = 0.0f;

    Tap({540, 1000});
    events.TypeText("ab ");
    // No engine frame runs in this test, so Update is called by hand to place the bar before its
    // position is read.
    input.Update();
    EXPECT_TRUE(barImage.enabled());
    const float afterSpace = bar->GetComponent<RectTransform>()->anchoredPosition.x;
    // Goes from caret 3 to 2, between the b and the space.
    input.MoveCaret(-1);
    input.Update();
    const float beforeSpace = bar->GetComponent<RectTransform>()->anchoredPosition.x;
    EXPECT_GT(beforeSpace, 0.0f);
    EXPECT_GT(afterSpace, beforeSpace) << "a trailing space moves the caret too";
    input.SetCaretPosition(0);
    input.Update();
    EXPECT_NEAR(bar->GetComponent<RectTransform>()->anchoredPosition.x, 0.0f, 0.01f);

    Tap({540, 400});
    input.Update();
    EXPECT_FALSE(barImage.enabled());
}

}  // namespace
}  // namespace vm::test
