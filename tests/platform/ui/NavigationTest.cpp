/*
 * Tests moving a highlight between controls with direction keys, and pressing, adjusting or
 * backing out with them. The geometric choice in NearestInDirection is checked first on plain
 * rectangles, then the event system is driven through Navigate, Submit and Back on real canvases.
 * Which canvas gets the keys depends on sorting order and on what is open or covering, so several
 * tests stack a second canvas over the fixture's menu. Those calls return false when nothing took
 * the input.
 */
#include "UiFixture.h"

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Navigation.h"

namespace vm::test {
namespace {

TEST(NearestInDirection, PicksTheNearestControlInLineAhead) {
    // A 3x2 grid of 100x100 cells with 20 between them; the start is the top-left cell.
    std::vector<Rect> grid;
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            grid.push_back({col * 120.0f, 200.0f - row * 120.0f, 100, 100});
    struct Case {
        int from;
        Vec2 direction;
        int expected;
    };
    // The start is itself part of the list and must not be picked; -1 means nothing lies that way.
    const Case cases[] = {
        {0, {1, 0}, 1},  {1, {1, 0}, 2},  {2, {1, 0}, -1},  {0, {0, -1}, 3}, {4, {0, 1}, 1},
        {4, {-1, 0}, 3}, {5, {-1, 0}, 4}, {0, {-1, 0}, -1}, {3, {0, 1}, 0},  {3, {0, -1}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NearestInDirection(grid[std::size_t(c.from)], grid, c.direction), c.expected)
            << "from " << c.from << " towards (" << c.direction.x << ", " << c.direction.y << ")";

    // Off-line but nearer loses to in-line and a little farther.
    const std::vector<Rect> offLine{{150, 160, 100, 100}, {400, 0, 100, 100}};
    // Measured from the start's centre, the first candidate is 150 ahead but 160 to the side,
    // about 219 away. The second is 400 ahead and exactly in line, and wins, so sideways distance
    // weighs more.
    EXPECT_EQ(NearestInDirection({0, 0, 100, 100}, offLine, {1, 0}), 1);
}

// A menu with one button above a pair that sits side by side at equal height. Members are
// initialised in the order declared, so the canvas has to come before the buttons built on it.
class Navigating : public UiFixture {
  protected:
    GameObject* menu = MakeCanvas("menu", 0);
    // Click counters for top, left and right, in that order.
    int a = 0, b = 0, c = 0;
    Button& top = MakeButton(menu, "top", {540, 1500}, {300, 100}, &a);
    Button& left = MakeButton(menu, "left", {300, 1000}, {300, 100}, &b);
    Button& right = MakeButton(menu, "right", {780, 1000}, {300, 100}, &c);
};

TEST_F(Navigating, TheFirstMoveSelectsTheTopControlAndArrowsMoveTheHighlight) {
    EXPECT_EQ(events.selected(), nullptr);
    EXPECT_TRUE(events.Navigate({0, -1}));
    EXPECT_EQ(events.selected(), &top);
    EXPECT_TRUE(top.IsSelected());
    EXPECT_EQ(top.targetGraphic->tint, top.selectedColor) << "the focus shows";
    events.Navigate({0, -1});
    // Left and right are both 240 to the side of the top button, a tie, so the test doesn't say
    // which one gets the focus.
    EXPECT_NE(events.selected(), &top);
    EXPECT_FALSE(top.IsSelected());
    EXPECT_EQ(top.targetGraphic->tint, top.normalColor);
    events.Select(&left);
    events.Navigate({1, 0});
    EXPECT_EQ(events.selected(), &right);
    EXPECT_FALSE(events.Navigate({1, 0})) << "nothing further right";
    EXPECT_EQ(events.selected(), &right);

    EXPECT_TRUE(events.Submit());
    EXPECT_EQ(c, 1);
    right.SetInteractable(false);
    EXPECT_FALSE(events.Submit()) << "a control that stopped being usable is not pressed";
    EXPECT_EQ(c, 1);
    events.Navigate({-1, 0});
    // The left button lies in that direction, yet the top one is chosen: with an unusable control
    // selected, a move acts like the first one and ignores its direction.
    EXPECT_EQ(events.selected(), &top) << "unusable controls are skipped; the move starts over";
}

TEST_F(Navigating, AHighlightGraphicShowsOnlyWhileSelectedAndAPointerPressClearsIt) {
    GameObject* frame = MakeRect(&top.gameObject(), "frame", {150, 50}, {320, 120});
    auto& outline = frame->AddComponent<Image>();
    top.highlightGraphic = &outline;
    // The graphic was attached after the button was set up, so the unselected state has to be
    // applied to it by hand.
    top.RefreshTint();
    EXPECT_FALSE(outline.enabled());
    events.Select(&top);
    EXPECT_TRUE(outline.enabled());
    // A tap on another button clicks it but doesn't give it the key focus.
    Tap({300, 1000});
    EXPECT_EQ(b, 1);
    EXPECT_EQ(events.selected(), nullptr);
    EXPECT_FALSE(outline.enabled());
}

TEST_F(Navigating, TheTopmostOpenCanvasTakesTheKeys) {
    GameObject* popup = MakeCanvas("popup", 5);
    int ok = 0;
    Button& confirm = MakeButton(popup, "ok", {540, 700}, {300, 100}, &ok);
    events.Navigate({0, 1});
    EXPECT_EQ(events.selected(), &confirm);
    // The menu's top button lies further up in this direction, so staying put shows that the
    // search is limited to one canvas.
    events.Navigate({0, 1});
    EXPECT_EQ(events.selected(), &confirm) << "the menu below is out of reach";

    // A closed layer (its raycaster off) hands the keys back.
    popup->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    events.Navigate({0, 1});
    // The old selection belongs to the closed popup, so the move starts over in the menu.
    EXPECT_EQ(events.selected(), &top);
    popup->GetComponent<GraphicRaycaster>()->SetEnabled(true);
    popup->GetComponent<Canvas>()->navigation = false;
    events.Navigate({0, -1});
    EXPECT_NE(events.selected(), &confirm) << "a canvas with navigation off is skipped";
}

TEST_F(Navigating, AFullScreenCoverKeepsTheKeysFromWhatLiesBelow) {
    // Gives Back something to find, so that its failure below is due to the cover.
    menu->AddComponent<BackHandler>();
    GameObject* loading = MakeCanvas("loading", 9);
    GameObject* cover = MakeRect(loading, "cover", {540, 960}, {1080, 1920});
    cover->AddComponent<Image>();
    // The loading canvas has no control to select, but its full-size image catches touches and so
    // holds back the keys too.
    EXPECT_FALSE(events.Navigate({0, -1}));
    EXPECT_EQ(events.selected(), nullptr);
    EXPECT_FALSE(events.Back());
    EXPECT_FALSE(events.Submit());

    cover->GetComponent<Image>()->raycastTarget = false;  // a picture that lets touches through
    EXPECT_TRUE(events.Navigate({0, -1}));
    EXPECT_EQ(events.selected(), &top);
}

TEST_F(Navigating, BackGoesToTheTopmostOpenWindowsHandler) {
    GameObject* popup = MakeCanvas("popup", 5);
    int menuBacks = 0, popupBacks = 0;
    menu->AddComponent<BackHandler>().onBack.AddListener([&] { ++menuBacks; });
    GameObject* panel = MakeRect(popup, "panel", {540, 960}, {600, 600});
    panel->AddComponent<BackHandler>().onBack.AddListener([&] { ++popupBacks; });
    EXPECT_TRUE(events.Back());
    EXPECT_EQ(popupBacks, 1);
    // Back goes to a single handler; the popup's does not pass it on.
    EXPECT_EQ(menuBacks, 0);

    // The popup's canvas is still enabled here. Being invisible and letting touches through is
    // enough for it to count as closed.
    auto& group = popup->AddComponent<CanvasGroup>();  // faded out and let through
    group.alpha = 0;
    group.blocksRaycasts = false;
    EXPECT_TRUE(events.Back());
    EXPECT_EQ(menuBacks, 1);
    menu->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_FALSE(events.Back()) << "nothing open: the caller decides (the desktop quits)";
}

TEST_F(Navigating, SlidersTakeLeftAndRightAndTogglesFlipOnSubmit) {
    GameObject* bar = MakeRect(menu, "bar", {540, 600}, {400, 40});
    bar->AddComponent<Image>();
    auto& slider = bar->AddComponent<Slider>();
    events.Select(&slider);
    events.Navigate({1, 0});
    events.Navigate({1, 0});
    // Sideways moves are spent on the value, so the focus stays on the slider.
    EXPECT_NEAR(slider.value(), 0.2f, 1e-5f);
    EXPECT_EQ(events.selected(), &slider);
    events.Navigate({0, 1});
    EXPECT_NE(events.selected(), &slider) << "up leaves the slider";

    GameObject* box = MakeRect(menu, "box", {540, 300}, {80, 80});
    box->AddComponent<Image>();
    auto& toggle = box->AddComponent<Toggle>();
    events.Select(&toggle);
    events.Submit();
    EXPECT_TRUE(toggle.isOn());
}

TEST_F(Navigating, AFocusMovedIntoAScrolledListBringsTheRowIntoView) {
    GameObject* list = MakeCanvas("list", 3);
    GameObject* view = MakeRect(list, "view", {540, 960}, {600, 300});
    view->AddComponent<Image>();
    view->AddComponent<RectMask2D>();
    auto& scroll = view->AddComponent<ScrollView>();
    GameObject* c = scene.CreateObject("content", view);
    auto& content = c->AddComponent<RectTransform>();
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    // With anchors and pivot at the top, the content grows downwards as it is fitted, and
    // anchoredPosition.y is the distance scrolled.
    content.pivot = {0.5f, 1};
    auto& column = c->AddComponent<VerticalLayoutGroup>();
    column.fitContent = true;
    scroll.content = &content;
    int clicks = 0;
    std::vector<Button*> rows;
    for (int i = 0; i < 6; ++i) rows.push_back(&MakeButton(c, "row", {0, 0}, {600, 100}, &clicks));
    // The rows were all created at the same spot. Until they are laid out, no row lies below
    // another for the focus to move to.
    RebuildLayouts(*c);

    events.Select(rows[0]);
    for (int i = 0; i < 4; ++i) events.Navigate({0, -1});
    EXPECT_EQ(events.selected(), rows[4]);
    for (int i = 0; i < 90; ++i) engine.Frame(1.0f / 60.0f);
    // Row 4 spans 400 to 500 below the content's top, so a 300 tall view must scroll 500 - 300 =
    // 200. The 90 frames give the scroll 1.5 seconds to finish. The six rows would allow 300, so
    // this isn't just the end of the list.
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 200) << "row 4's bottom meets the view's bottom";
}

}  // namespace
}  // namespace vm::test
