/*
 * Sends pointer presses, moves and releases through the event system and checks which control
 * receives them. Each test builds its canvases and controls by hand, acts at a point given in
 * canvas units, which Screen converts for the event system, and then reads click counters or
 * control state. Whether a touch arrives depends on the drawing order, on the masks and groups
 * above a control, and on what its graphic blocks. Drags go to scroll views and sliders, and they
 * cost a button its click.
 */
#include "UiFixture.h"

namespace vm::test {
namespace {

using HitTesting = UiFixture;

TEST_F(HitTesting, TheTopmostCanvasAndLaterSiblingGetTheTouch) {
    GameObject* low = MakeCanvas("low", 0);
    GameObject* high = MakeCanvas("high", 5);
    int lowClicks = 0, highClicks = 0, firstClicks = 0, secondClicks = 0;
    // Both buttons cover the same spot, so nothing but the sorting order of their canvases can
    // decide between them.
    MakeButton(low, "under", {500, 500}, {200, 200}, &lowClicks);
    MakeButton(high, "over", {500, 500}, {200, 200}, &highClicks);
    Tap({500, 500});
    EXPECT_EQ(lowClicks, 0);
    EXPECT_EQ(highClicks, 1);

    // Within one canvas, hierarchy order decides: the later sibling is on top.
    MakeButton(low, "first", {200, 1500}, {100, 100}, &firstClicks);
    MakeButton(low, "second", {200, 1500}, {100, 100}, &secondClicks);
    Tap({200, 1500});
    EXPECT_EQ(firstClicks, 0);
    EXPECT_EQ(secondClicks, 1);

    // Raising the low canvas above the other turns the result around.
    low->GetComponent<Canvas>()->sortingOrder = 10;
    // With order 10 against 5, the low canvas is now in front. The button is the same one that
    // lost the first tap.
    Tap({500, 500});
    EXPECT_EQ(lowClicks, 1);
}

TEST_F(HitTesting, AGroupThatDoesNotBlockLetsTouchesThrough) {
    GameObject* low = MakeCanvas("low", 0);
    GameObject* high = MakeCanvas("high", 1);
    int lowClicks = 0, highClicks = 0;
    MakeButton(low, "under", {500, 500}, {200, 200}, &lowClicks);
    MakeButton(high, "over", {500, 500}, {200, 200}, &highClicks);
    auto& group = high->AddComponent<CanvasGroup>();
    // The group sits on the canvas object and applies to the button below it, which has no group
    // of its own.
    group.blocksRaycasts = false;
    Tap({500, 500});
    EXPECT_EQ(highClicks, 0);
    EXPECT_EQ(lowClicks, 1);
    // The point still counts as UI, because the button on the lower canvas is there.
    EXPECT_TRUE(events.IsPointerOverUi(Screen({500, 500})));
}

TEST_F(HitTesting, CoversAndNonInteractableControlsSwallowTouches) {
    GameObject* canvas = MakeCanvas("c", 0);
    int clicks = 0, coverClicks = 0;
    MakeButton(canvas, "button", {500, 500}, {200, 200}, &clicks);
    // Created after the button and larger than it, so it covers the button completely. It has no
    // click handler: being a graphic is enough to take the touch.
    GameObject* cover = MakeRect(canvas, "cover", {500, 500}, {300, 300});
    cover->AddComponent<Image>().color = Color(0, 0, 0, 0.5f);
    Tap({500, 500});
    EXPECT_EQ(clicks, 0) << "an image on top swallows the touch";

    // The cover is still drawn but no longer takes part in hit testing, so the touch reaches the
    // button.
    cover->GetComponent<Image>()->raycastTarget = false;
    Tap({500, 500});
    EXPECT_EQ(clicks, 1);

    // A non-interactable button on top neither clicks nor lets the touch through.
    Button& top = MakeButton(canvas, "top", {500, 500}, {100, 100}, &coverClicks);
    top.SetInteractable(false);
    Tap({500, 500});
    EXPECT_EQ(coverClicks, 0);
    EXPECT_EQ(clicks, 1);

    // Nor does an interactable one under a group that is not interactable.
    top.SetInteractable(true);
    // The button's own flag is on again, so it is the group that stops the click. Even so, the
    // touch is not passed on to the button below.
    top.gameObject().AddComponent<CanvasGroup>().interactable = false;
    Tap({500, 500});
    EXPECT_EQ(coverClicks, 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(HitTesting, HiddenOrDisabledLayersTakeNoInput) {
    GameObject* canvas = MakeCanvas("c", 0);
    int clicks = 0;
    MakeButton(canvas, "b", {500, 500}, {200, 200}, &clicks);
    // The raycaster and the canvas are switched off in turn, never both at once, so each has to
    // stop input by itself. The zero checked after the second tap covers both cases.
    canvas->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    Tap({500, 500});
    EXPECT_FALSE(events.IsPointerOverUi(Screen({500, 500})));
    canvas->GetComponent<GraphicRaycaster>()->SetEnabled(true);
    canvas->GetComponent<Canvas>()->SetEnabled(false);
    Tap({500, 500});
    EXPECT_EQ(clicks, 0);
    canvas->GetComponent<Canvas>()->SetEnabled(true);
    Tap({500, 500});
    EXPECT_EQ(clicks, 1);
    // The button spans 400 to 600 on both axes. A canvas with nothing at the point does not count
    // as UI.
    EXPECT_FALSE(events.IsPointerOverUi(Screen({50, 50})));
}

TEST_F(HitTesting, AClickNeedsTheReleaseOverTheSameControlWithoutADrag) {
    GameObject* canvas = MakeCanvas("c", 0);
    int clicks = 0;
    Button& b = MakeButton(canvas, "b", {500, 500}, {200, 200}, &clicks);
    events.PointerDown(1, Screen({500, 500}));
    EXPECT_TRUE(b.IsPressed());
    EXPECT_TRUE(events.IsPressOnUi(1));
    // Released far outside the button, which ends the press without a click.
    events.PointerUp(1, Screen({900, 900}));
    EXPECT_FALSE(b.IsPressed());
    EXPECT_EQ(clicks, 0);
}

TEST_F(HitTesting, ADragScrollsTheViewClampedAndCancelsTheClickOfAButtonInside) {
    GameObject* canvas = MakeCanvas("c", 0);
    GameObject* view = MakeRect(canvas, "view", {540, 960}, {600, 400});
    view->AddComponent<Image>();
    view->AddComponent<RectMask2D>();
    auto& scroll = view->AddComponent<ScrollView>();
    GameObject* content = scene.CreateObject("content", view);
    auto& rt = content->AddComponent<RectTransform>();
    // The content hangs from the top edge of the view and stretches across its width. An anchored
    // y of 0 therefore shows its top, and larger values push it upwards to reveal what lies below.
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    rt.sizeDelta = {0, 1000};
    scroll.content = &rt;
    int clicks = 0;
    // The position counts from the content's lower left corner, which is at y = 1160 - 1000 = 160
    // on the canvas. The row is thus centred at 1060 and reaches from 1010 to 1110, so the press
    // at 1100 below lands on it.
    MakeButton(content, "row", {300, 900}, {600, 100}, &clicks);  // near the content's top

    const Vec2 start{540, 1100};
    events.PointerDown(1, Screen(start));
    // Far enough to turn the press into a drag. The content follows the pointer one to one, hence
    // the 150 checked below.
    events.PointerMove(1, Screen(start + Vec2(0, 150)));
    events.PointerUp(1, Screen(start + Vec2(0, 150)));
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(rt.anchoredPosition.y, 150);

    scroll.ScrollBy({0, 5000});
    // The content is 1000 high and the view 400, so 1000 - 400 = 600 is the furthest it can go.
    EXPECT_FLOAT_EQ(rt.anchoredPosition.y, 600) << "content bottom meets the viewport bottom";
    scroll.ScrollBy({0, -9000});
    EXPECT_FLOAT_EQ(rt.anchoredPosition.y, 0);

    // The mask clips touches: the row pushed out of the viewport is not under the pointer.
    rt.anchoredPosition.y = 300;  // the row now sits above the viewport
    EXPECT_FALSE(events.Raycast(Screen({540, 1200})).has_value() &&
                 events.Raycast(Screen({540, 1200}))->graphic->gameObject().name() == "row");
}

TEST_F(HitTesting, SlidersFollowTheirPointerAndTogglesFlipOnAClick) {
    GameObject* canvas = MakeCanvas("c", 0);
    GameObject* bar = MakeRect(canvas, "bar", {540, 500}, {400, 40});
    // A raycast hit names a graphic, so the bar needs an image to be found under the pointer.
    bar->AddComponent<Image>();
    auto& slider = bar->AddComponent<Slider>();
    float seen = -1;
    slider.onValueChanged.AddListener([&](float v) { seen = v; });
    events.PointerDown(1, Screen({440, 500}));
    // The bar runs from x = 340 to 740, so the press at 440 gives (440 - 340) / 400 = 0.25. The
    // press alone sets the value, before any movement.
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    events.PointerMove(1, Screen({740, 500}));
    // Released right at the end of the bar, where the value is 1. The listener must have seen that
    // last value too.
    events.PointerUp(1, Screen({740, 500}));
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
    EXPECT_FLOAT_EQ(seen, 1.0f);

    GameObject* box = MakeRect(canvas, "box", {100, 100}, {80, 80});
    box->AddComponent<Image>();
    auto& toggle = box->AddComponent<Toggle>();
    int changes = 0;
    toggle.onValueChanged.AddListener([&](bool) { ++changes; });
    Tap({100, 100});
    // The toggle starts off, so one tap turns it on and reports a single change.
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace vm::test
