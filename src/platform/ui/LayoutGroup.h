#pragma once
// Layout groups: place the children of a rect in a column, a row or a grid, so that lists are
// not placed by hand.
//
// A group lays out its active children that have a RectTransform and no LayoutElement with
// ignoreLayout, in hierarchy order. Each child keeps its own size (LocalRect, before its own
// scale, so a button's press animation never moves its neighbours), unless the group stretches
// children across (controlChildCrossSize) or, for a grid, gives every child cellSize. The
// group sets each child's anchors to its own top-left corner and its anchored position; a
// child's pivot is kept.
//
// The block of children is placed inside the rect minus padding by childAlignment (a short
// column in a tall rect sits at the top, middle or bottom; each child of a column is aligned
// left, centre or right, and likewise for rows). With fitContent the group sets its own size
// along the layout direction (both directions for a grid) to what its children need plus
// padding; which edge stays put is given by the group's pivot (a scroll list's content with
// pivot y = 1 grows downwards).
//
// Groups lay out in LateUpdate (nested groups, deepest first, through RebuildLayouts), and at
// once when code calls Rebuild or RebuildLayouts (before reading positions in the same frame).

#include "platform/engine/Component.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiGeometry.h"

#include <vector>

namespace vm {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Marks a child the groups leave alone (a badge over a list, a background).
class LayoutElement : public Component {
  public:
    bool ignoreLayout = false;
};

class LayoutGroup : public Component {
  public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool fitContent = false;

    void LateUpdate() override;
    // Places the children now.
    void Rebuild();

  protected:
    // The children's rects, in the group's local frame: x from the inner left edge, y down
    // from the inner top edge; and the size of the whole block.
    struct Placement {
        std::vector<Rect> cells;  // x, y: top-left corner of the cell, y downwards
        Vec2 block{0.0f};
    };
    virtual Placement Arrange(const std::vector<RectTransform*>& children, Vec2 inner) = 0;
    // Whether the group sets its own width / height under fitContent.
    virtual bool FitsX() const = 0;
    virtual bool FitsY() const = 0;
    // Alignment of the block inside the inner rect, 0 (left / top) to 1 (right / bottom).
    Vec2 AlignmentFactor() const;
};

// A column, top to bottom.
class VerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0.0f;
    bool controlChildCrossSize = false;  // children as wide as the inner rect

  protected:
    Placement Arrange(const std::vector<RectTransform*>& children, Vec2 inner) override;
    bool FitsX() const override { return false; }
    bool FitsY() const override { return true; }
};

// A row, left to right.
class HorizontalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0.0f;
    bool controlChildCrossSize = false;  // children as tall as the inner rect

  protected:
    Placement Arrange(const std::vector<RectTransform*>& children, Vec2 inner) override;
    bool FitsX() const override { return true; }
    bool FitsY() const override { return false; }
};

// Rows of equal cells, left to right, then top to bottom. columns = 0: as many as fit in the
// inner width (at least one).
class GridLayoutGroup : public LayoutGroup {
  public:
    Vec2 cellSize{100.0f};
    Vec2 spacing{0.0f};
    int columns = 0;

    // Columns used for an inner width.
    int ColumnsFor(float innerWidth) const;

  protected:
    Placement Arrange(const std::vector<RectTransform*>& children, Vec2 inner) override;
    bool FitsX() const override { return columns > 0; }
    bool FitsY() const override { return true; }
};

// Rebuilds every enabled layout group on `root` and below it, deepest first, so that a group
// sized by its own children is measured before its parent group places it.
void RebuildLayouts(GameObject& root);

}  // namespace vm
