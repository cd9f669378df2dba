#include "UiFixture.h"

#include "platform/engine/Time.h"
#include "platform/ui/LayoutGroup.h"

namespace vm::test {
namespace {

// A 600x400 viewport over a column of ten 100-unit rows (1000 tall), content pivot at its top.
class Scrolling : public UiFixture {
  protected:
    static constexpr float kStep = 1.0f / 60.0f;
    GameObject* canvas = MakeCanvas("c", 0);
    GameObject* view = MakeRect(canvas, "view", {540, 960}, {600, 400});
    ScrollView& scroll = view->AddComponent<ScrollView>();
    RectTransform* content = nullptr;
    std::vector<GameObject*> rows;

    Scrolling() {
        view->AddComponent<Image>();
        view->AddComponent<RectMask2D>();
        GameObject* c = scene.CreateObject("content", view);
        content = &c->AddComponent<RectTransform>();
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 100};
        auto& column = c->AddComponent<VerticalLayoutGroup>();
        column.fitContent = true;
        column.controlChildCrossSize = true;
        for (int i = 0; i < 10; ++i) rows.push_back(MakeRect(c, "row", {0, 0}, {600, 100}));
        scroll.content = content;
        engine.Frame(kStep);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kStep);
    }
    // A drag of `by` canvas units spread over `frames` frames, released at the end.
    void Drag(Vec2 by, int frames) {
        Vec2 at{540, 900};
        events.PointerDown(1, Screen(at));
        for (int i = 0; i < frames; ++i) {
            at += by / float(frames);
            events.PointerMove(1, Screen(at));
            engine.Frame(kStep);
        }
        events.PointerUp(1, Screen(at));
    }
    float Y() const { return content->anchoredPosition.y; }
};

TEST_F(Scrolling, TheWheelScrollsTheViewUnderThePointer) {
    events.Scroll(Screen({540, 960}), {0, -2});  // two notches towards the player
    EXPECT_FLOAT_EQ(Y(), 240);
    events.Scroll(Screen({540, 960}), {0, 5});
    EXPECT_FLOAT_EQ(Y(), 0) << "clamped at the top";
    events.Scroll(Screen({100, 100}), {0, -2});
    EXPECT_FLOAT_EQ(Y(), 0) << "outside the view the wheel does nothing";
}

TEST_F(Scrolling, AFlingGlidesOnSlowingDownAndStopsAtTheEdge) {
    Drag({0, 100}, 5);  // 100 units in 5 frames: a quick flick upwards
    const float released = Y();
    EXPECT_GT(scroll.velocity().y, 500.0f);
    Frames(10);
    const float after10 = Y();
    EXPECT_GT(after10, released + 50.0f);
    Frames(10);
    EXPECT_LT(Y() - after10, after10 - released) << "it slows down";
    Frames(600);
    EXPECT_FALSE(scroll.IsMoving());
    EXPECT_LE(Y(), 600.0f);

    scroll.inertia = false;
    content->anchoredPosition.y = 0;
    Frames(1);
    Drag({0, 100}, 5);
    const float stopped = Y();
    Frames(10);
    EXPECT_FLOAT_EQ(Y(), stopped) << "without inertia the content stays where it was let go";
}

TEST_F(Scrolling, AFlingThatWouldPassTheEndStopsThere) {
    content->anchoredPosition.y = 550;
    Frames(1);
    Drag({0, 40}, 2);
    Frames(120);
    EXPECT_FLOAT_EQ(Y(), 600.0f);
    EXPECT_FALSE(scroll.IsMoving());
}

TEST_F(Scrolling, SnappingCentresTheNearestRowOnceTheGlideIsSlow) {
    scroll.snapToChildren = true;
    scroll.inertia = false;
    Drag({0, 130}, 20);  // rows' centres sit at 50 + 100k below the top: 150 centres row 3
    Frames(120);
    EXPECT_NEAR(Y(), 150.0f, 0.01f);
    EXPECT_FALSE(scroll.IsMoving());
}

TEST_F(Scrolling, ScrollToChildMakesTheSmallestMoveThatShowsIt) {
    struct Case {
        int row;
        float from, to;
    };
    const Case cases[] = {
        {7, 0, 400},    // below: its bottom meets the view's bottom
        {1, 400, 100},  // above: its top meets the view's top
        {4, 200, 200},  // already shown whole: no move
        {9, 0, 600},
    };
    for (const Case& c : cases) {
        content->anchoredPosition.y = c.from;
        Frames(1);
        scroll.ScrollToChild(*rows[std::size_t(c.row)]->GetComponent<RectTransform>());
        EXPECT_FLOAT_EQ(Y(), c.to) << "row " << c.row;
    }
    content->anchoredPosition.y = 0;
    Frames(1);
    scroll.ScrollToChild(*rows[8]->GetComponent<RectTransform>(), true);
    EXPECT_FLOAT_EQ(Y(), 0) << "an animated scroll starts from where it is";
    Frames(90);
    EXPECT_FLOAT_EQ(Y(), 500);
}

TEST_F(Scrolling, APositionSetByCodeIsKeptForItsFrameThenClamped) {
    // Rows are added and the position is set in the same frame, before the list is laid out.
    for (int i = 0; i < 10; ++i) MakeRect(&content->gameObject(), "more", {0, 0}, {600, 100});
    content->anchoredPosition.y = 1500;
    Frames(1);
    EXPECT_FLOAT_EQ(Y(), 1500) << "the new rows make room for it";
    content->anchoredPosition.y = 5000;
    Frames(1);
    EXPECT_FLOAT_EQ(Y(), 5000) << "not pulled back in the frame it was set";
    Frames(1);
    EXPECT_FLOAT_EQ(Y(), 1600);
}

TEST_F(Scrolling, InertiaRunsOnRealTimeWhileTheGameIsPaused) {
    Time::SetTimeScale(0.0f);
    Drag({0, 100}, 5);
    const float released = Y();
    Frames(10);
    Time::SetTimeScale(1.0f);
    EXPECT_GT(Y(), released);
}

}  // namespace
}  // namespace vm::test
