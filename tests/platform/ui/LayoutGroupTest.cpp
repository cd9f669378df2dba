/*
 * Checks where the vertical, horizontal and grid groups put their children, and how fitContent
 * resizes the group itself. The tests share one 400x300 group: each adds a layout component to it,
 * creates children, rebuilds, then compares canvas rectangles, in which y points up. They trigger
 * the layout themselves instead of running a frame, so settings and children have to be in place
 * before that call.
 */
#include "UiFixture.h"

#include "platform/ui/LayoutGroup.h"

namespace vm::test {
namespace {

class Layouts : public UiFixture {
  protected:
    GameObject* canvas = MakeCanvas("c", 0);
    // A 400x300 group at the canvas's bottom-left corner (its canvas rect is its local rect).
    GameObject* group = MakeRect(canvas, "group", {200, 150}, {400, 300});

    GameObject* Child(Vec2 size) { return MakeRect(group, "child", {0, 0}, size); }
    static Rect R(GameObject* o) { return o->GetComponent<RectTransform>()->CanvasRect(); }
};

TEST_F(Layouts, AColumnStacksChildrenDownFromThePaddedTopWithSpacing) {
    auto& column = group->AddComponent<VerticalLayoutGroup>();
    column.padding = {10, 20, 30, 0};
    column.spacing = 5;
    GameObject* a = Child({100, 40});
    GameObject* b = Child({200, 60});
    a->GetComponent<RectTransform>()->pivot = {0, 0};  // any pivot places the same
    column.Rebuild();
    // Padding is left, right, top, bottom. The first child's top is 300 - 30 = 270, so its bottom
    // is 230; the second starts 5 lower and ends at 230 - 5 - 60 = 165.
    EXPECT_EQ(R(a), (Rect{10, 230, 100, 40}));
    EXPECT_EQ(R(b), (Rect{10, 165, 200, 60}));
}

TEST_F(Layouts, ChildAlignmentPlacesTheBlockAndEachChildInsideThePaddedRect) {
    struct Case {
        TextAnchor anchor;
        float firstX, firstTop;  // the narrow first child's left edge and top edge
    };
    // Inner rect: x 0..400, y 0..300; the block is 200 wide (widest child) and 100 tall.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 300},
        {TextAnchor::UpperCenter, 150, 300},
        {TextAnchor::MiddleRight, 300, 200},
        {TextAnchor::LowerCenter, 150, 100},
    };
    auto& column = group->AddComponent<VerticalLayoutGroup>();
    GameObject* narrow = Child({100, 50});
    Child({200, 50});
    for (const Case& c : cases) {
        column.childAlignment = c.anchor;
        column.Rebuild();
        // Each child is aligned by its own width: centred, the narrow one sits at (400 - 100) / 2
        // = 150, not at the block's left edge of 100. Vertically the whole block moves, so in the
        // middle its top is (300 + 100) / 2 = 200.
        EXPECT_FLOAT_EQ(R(narrow).x, c.firstX) << int(c.anchor);
        EXPECT_FLOAT_EQ(R(narrow).yMax(), c.firstTop) << int(c.anchor);
    }
}

TEST_F(Layouts, ARowCanStretchChildrenAndFitItsWidthToThem) {
    auto& row = group->AddComponent<HorizontalLayoutGroup>();
    row.padding = {10, 10, 5, 5};
    row.spacing = 20;
    row.controlChildCrossSize = true;
    row.fitContent = true;
    GameObject* a = Child({50, 10});
    GameObject* b = Child({70, 10});
    GameObject* skipped = Child({999, 999});
    skipped->AddComponent<LayoutElement>().ignoreLayout = true;
    // Neither the ignored child nor this inactive one may add width or spacing to the fitted row.
    Child({30, 30})->SetActive(false);
    row.Rebuild();
    EXPECT_FLOAT_EQ(group->GetComponent<RectTransform>()->Size().x, 10 + 50 + 20 + 70 + 10);
    // Fitting the width can move the group's left edge, so x is measured from it. The stretched
    // height is 300 - 5 - 5 = 290.
    EXPECT_EQ(R(a), (Rect{R(group).x + 10, 5, 50, 290}));
    EXPECT_FLOAT_EQ(R(b).x, R(group).x + 80);
    EXPECT_EQ(skipped->GetComponent<RectTransform>()->sizeDelta, Vec2(999, 999));
}

TEST_F(Layouts, AGridFillsRowsOfCellsAndFitsItsHeightGrowingDownFromItsTop) {
    auto& grid = group->AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 50};
    grid.spacing = {20, 10};
    grid.fitContent = true;
    group->GetComponent<RectTransform>()->pivot = {0.5f, 1.0f};
    group->GetComponent<RectTransform>()->anchoredPosition.y = 300;  // top edge stays at 300
    std::vector<GameObject*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(Child({1, 1}));
    grid.Rebuild();
    EXPECT_EQ(grid.ColumnsFor(400), 3);  // 3 x 100 + 2 x 20 fit in 400, 4 do not
    // Cells take cellSize whatever the child's own size. Columns step by 120 and rows by 60, so
    // cell 3 wraps to y = 250 - 60 = 190.
    EXPECT_EQ(R(cells[0]), (Rect{0, 250, 100, 50}));
    EXPECT_EQ(R(cells[2]), (Rect{240, 250, 100, 50}));
    EXPECT_EQ(R(cells[3]), (Rect{0, 190, 100, 50}));
    EXPECT_EQ(R(cells[6]), (Rect{0, 130, 100, 50}));
    EXPECT_FLOAT_EQ(R(group).height, 3 * 50 + 2 * 10);
    EXPECT_FLOAT_EQ(R(group).yMax(), 300);

    grid.columns = 2;  // fixed columns also fit the width
    grid.Rebuild();
    EXPECT_FLOAT_EQ(R(group).width, 2 * 100 + 20);
}

TEST_F(Layouts, NestedGroupsAreMeasuredInnerFirst) {
    auto& column = group->AddComponent<VerticalLayoutGroup>();
    column.fitContent = true;
    GameObject* row = Child({400, 10});
    auto& inner = row->AddComponent<VerticalLayoutGroup>();
    inner.fitContent = true;
    for (int i = 0; i < 3; ++i) MakeRect(row, "cell", {0, 0}, {40, 40});
    // The row starts 10 tall. Measuring the outer column first would fit it to that stale height
    // instead of 3 x 40 = 120.
    RebuildLayouts(*group);
    EXPECT_FLOAT_EQ(R(row).height, 120);
    EXPECT_FLOAT_EQ(R(group).height, 120);
}

}  // namespace
}  // namespace vm::test
