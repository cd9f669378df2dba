/*
 * Computes positions and sizes for the children of columns, rows and grids. Rebuild gathers the
 * children, asks the subclass's Arrange for cells in a y-down frame, optionally resizes the group
 * to the block, then aligns the block and writes the result to the children. Arrange only measures
 * and changes no transform, so Rebuild can call it twice. RebuildLayouts runs this over a whole
 * tree, children before parents.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace vm {
namespace {

std::vector<RectTransform*> LaidOutChildren(const GameObject& group) {
    std::vector<RectTransform*> out;
    for (GameObject* child : group.children()) {
        // A child being destroyed is skipped at once, so it leaves no gap.
        if (!child->activeSelf() || child->IsDestroying()) continue;
        auto* rt = child->GetComponent<RectTransform>();
        if (!rt) continue;
        if (const auto* e = child->GetComponent<LayoutElement>(); e && e->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

// Grows or shrinks `rt` along one axis to `size`, whatever its anchors are; the pivot stays.
void SetSizeOnAxis(RectTransform& rt, int axis, float size) {
    // Adding the difference works for stretched anchors too, where sizeDelta is not the size: a
    // rect 280 wide with sizeDelta -20 gets -100 to become 200 wide.
    rt.sizeDelta[axis] += size - rt.LocalRect().size()[axis];
}

void Collect(GameObject& o, int depth, std::vector<std::pair<int, LayoutGroup*>>& out) {
    // An inactive object hides its whole subtree from the rebuild, whereas a disabled group is
    // skipped alone.
    if (!o.activeSelf()) return;
    for (auto* g : o.GetComponents<LayoutGroup>())
        if (g->enabled()) out.emplace_back(depth, g);
    for (GameObject* child : o.children()) Collect(*child, depth + 1, out);
}

}  // namespace

Vec2 LayoutGroup::AlignmentFactor() const {
    const int a = int(childAlignment);
    // The anchor values form a 3 by 3 table read row by row from the top left: value 5 is column
    // 2, row 1, giving (1, 0.5), the middle of the right side.
    return {float(a % 3) * 0.5f, float(a / 3) * 0.5f};
}

void LayoutGroup::LateUpdate() {
    Rebuild();
}

void LayoutGroup::Rebuild() {
    auto* self = GetComponent<RectTransform>();
    if (!self) return;
    const std::vector<RectTransform*> children = LaidOutChildren(gameObject());
    const Vec2 pad{padding.left + padding.right, padding.top + padding.bottom};
    Vec2 inner = glm::max(Vec2(0.0f), self->Size() - pad);
    Placement placed = Arrange(children, inner);
    if (fitContent) {
        if (FitsX()) SetSizeOnAxis(*self, 0, placed.block.x + pad.x);
        if (FitsY()) SetSizeOnAxis(*self, 1, placed.block.y + pad.y);
        const Vec2 fitted = glm::max(Vec2(0.0f), self->Size() - pad);
        // The fitted size replaces inner, so no slack is left along a fitted axis. Two children of
        // height 50 with spacing 10 and padding 5 above and below make a block of 110 and a group
        // of 120, and inner becomes 110 again.
        if (fitted != inner) placed = Arrange(children, inner = fitted);
    }
    // The block's top-left corner, from the group's top-left corner (y downwards).
    const Vec2 slack = glm::max(Vec2(0.0f), inner - placed.block);
    // Slack is never negative, so a block too big for the group starts at the top left padding and
    // overflows to the right and downwards.
    const Vec2 origin = Vec2(padding.left, padding.top) + slack * AlignmentFactor();
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        const Rect& cell = placed.cells[i];
        // Both anchors must coincide before sizeDelta is set, because only then does it equal the
        // child's size.
        child.anchorMin = child.anchorMax = Vec2(0.0f, 1.0f);
        child.sizeDelta = cell.size();
        const Vec2 topLeft = origin + cell.min();
        // anchoredPosition places the pivot, with y up. A 100 by 40 cell at (10, 20) with a
        // centred pivot gives (60, -40).
        child.anchoredPosition = {topLeft.x + cell.width * child.pivot.x,
                                  -(topLeft.y + cell.height * (1.0f - child.pivot.y))};
    }
}

LayoutGroup::Placement VerticalLayoutGroup::Arrange(const std::vector<RectTransform*>& children,
                                                    Vec2 inner) {
    Placement p;
    const float align = AlignmentFactor().x;
    float y = 0.0f, width = 0.0f;
    // The widest child sets the column's width, against which the others are aligned: with centre
    // alignment, children 100 and 60 wide start at x = 0 and 20.
    for (RectTransform* child : children) width = std::max(width, child->Size().x);
    if (controlChildCrossSize) width = inner.x;
    for (RectTransform* child : children) {
        Vec2 size = child->Size();
        if (controlChildCrossSize) size.x = inner.x;
        // Spacing goes between children only: three of height 30 with spacing 10 start at 0, 40
        // and 80, and the block is 110 high.
        if (!p.cells.empty()) y += spacing;
        p.cells.push_back({(width - size.x) * align, y, size.x, size.y});
        y += size.y;
    }
    p.block = {width, y};
    return p;
}

LayoutGroup::Placement HorizontalLayoutGroup::Arrange(const std::vector<RectTransform*>& children,
                                                      Vec2 inner) {
    Placement p;
    const float align = AlignmentFactor().y;
    float x = 0.0f, height = 0.0f;
    for (RectTransform* child : children) height = std::max(height, child->Size().y);
    if (controlChildCrossSize) height = inner.y;
    for (RectTransform* child : children) {
        Vec2 size = child->Size();
        if (controlChildCrossSize) size.y = inner.y;
        if (!p.cells.empty()) x += spacing;
        // Since y runs downwards, a factor of 1 aligns to the bottom: a child 20 high in a row of
        // 50 starts at y = 30.
        p.cells.push_back({x, (height - size.y) * align, size.x, size.y});
        x += size.x;
    }
    p.block = {x, height};
    return p;
}

int GridLayoutGroup::ColumnsFor(float innerWidth) const {
    if (columns > 0) return columns;
    const float step = cellSize.x + spacing.x;
    if (step <= 0.0f) return 1;
    // n columns need only n - 1 gaps, so one spacing is added to the width: 320 with cells of 100
    // and spacing 10 gives 330 / 110 = 3. The small term keeps rounding error from losing an exact
    // fit. The result is at least 1, as Arrange divides by it.
    return std::max(1, int(std::floor((innerWidth + spacing.x) / step + 1e-4f)));
}

LayoutGroup::Placement GridLayoutGroup::Arrange(const std::vector<RectTransform*>& children,
                                                Vec2 inner) {
    Placement p;
    const int cols = ColumnsFor(inner.x);
    const int n = int(children.size());
    for (int i = 0; i < n; ++i)
        p.cells.push_back({float(i % cols) * (cellSize.x + spacing.x),
                           float(i / cols) * (cellSize.y + spacing.y), cellSize.x, cellSize.y});
    // Rows round up: 7 children in 3 columns give 9 / 3 = 3. Counting just the columns in use lets
    // a short single row be aligned by its real width.
    const int usedCols = std::min(cols, n), rows = (n + cols - 1) / cols;
    if (n > 0)
        p.block = {float(usedCols) * cellSize.x + float(usedCols - 1) * spacing.x,
                   float(rows) * cellSize.y + float(rows - 1) * spacing.y};
    return p;
}

void RebuildLayouts(GameObject& root) {
    std::vector<std::pair<int, LayoutGroup*>> groups;
    Collect(root, 0, groups);
    // The stable sort keeps groups of equal depth in hierarchy order.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& [depth, group] : groups) group->Rebuild();
}

}  // namespace vm
