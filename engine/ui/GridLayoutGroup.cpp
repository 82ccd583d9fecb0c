// GridLayoutGroup: cells.
#include "engine/ui/GridLayoutGroup.h"

#include "engine/data/FieldCodecs.h"

#include <cmath>

namespace engine::ui {

// The count is raised to at least 1, which keeps the clamp's bounds in order and gives an empty
// group one cell.
glm::ivec2 GridLayoutGroup::CellCounts(int n) const {
    n = std::max(n, 1);
    int cols = 1, rows = 1;
    auto fit = [&](int axis) {
        float step = _cellSize[axis] + _spacing[axis];
        if (step <= 0) return n;  // cells of no size: all in one line
        // The last cell needs no gap after it, so one spacing is added before dividing: 320 wide
        // with cells of 100 and spacing 10 gives 330 / 110 = 3. The small addition keeps rounding
        // from losing a cell that fits exactly.
        float count = std::floor((InnerSize(axis) + _spacing[axis] + 0.001f) / step);
        // The float is bounded before the cast because converting one too large for an int is
        // undefined.
        return std::clamp(int(std::clamp(count, 1.0f, 1e6f)), 1, n);
    };
    if (_constraint == GridConstraint::FixedColumnCount) {
        cols = std::min(Count(), n);
        // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
        rows = (n + Count() - 1) / Count();
    } else if (_constraint == GridConstraint::FixedRowCount) {
        rows = std::min(Count(), n);
        cols = (n + Count() - 1) / Count();
    } else if (_startAxis == GridAxis::Horizontal) {
        cols = std::min(fit(0), n);
        rows = (n + cols - 1) / cols;
    } else {
        rows = std::min(fit(1), n);
        cols = (n + rows - 1) / rows;
    }
    return {cols, rows};
}

float GridLayoutGroup::LayoutMin(int axis) const {
    int n = int(LayoutChildren().size());
    int count = 1;
    if (axis == 0 && _constraint == GridConstraint::FixedColumnCount) count = Count();
    // In the flexible, horizontal case CellCounts reads the group's current width, so widths must
    // be settled before heights are asked for.
    if (axis == 1) count = CellCounts(n)[1];
    if (axis == 0 && _constraint == GridConstraint::FixedRowCount) count = (n + Count() - 1) / Count();
    return PaddingTotal(axis) + _cellSize[axis] * float(count) +
           _spacing[axis] * float(std::max(0, count - 1));
}

float GridLayoutGroup::LayoutPreferred(int axis) const {
    int n = int(LayoutChildren().size());
    int count;
    if (axis == 0) {
        // With no fixed count the preferred width aims at a roughly square grid: 10 children ask
        // for ceil(3.16) = 4 columns.
        count = _constraint == GridConstraint::FixedColumnCount ? Count()
                : _constraint == GridConstraint::FixedRowCount  ? (n + Count() - 1) / Count()
                                                                : int(std::ceil(std::sqrt(float(n))));
        count = std::max(1, std::min(count, std::max(n, 1)));
    } else {
        count = CellCounts(n)[1];
    }
    return PaddingTotal(axis) + _cellSize[axis] * float(count) +
           _spacing[axis] * float(std::max(0, count - 1));
}

void GridLayoutGroup::Arrange(int axis) {
    auto children = LayoutChildren();
    if (children.empty()) return;
    glm::ivec2 counts = CellCounts(int(children.size()));
    int i = int(_startCorner);
    // The corner is read as a cell of a 3 by 3 table: remainder 2 is the right column, quotient 2
    // the bottom row.
    bool fromRight = i % 3 == 2, fromBottom = i / 3 == 2;
    // Cells actually used along each axis, and the block they make.
    int n = int(children.size());
    int perLine = _startAxis == GridAxis::Horizontal ? counts.x : counts.y;
    // Filling can use fewer lines than CellCounts reports: 4 children in 3 fixed columns, filled
    // vertically, get 2 rows, so only 2 columns are used. Alignment and mirroring rely on these
    // used counts.
    int usedX = _startAxis == GridAxis::Horizontal ? std::min(perLine, n) : (n + perLine - 1) / perLine;
    int usedY = _startAxis == GridAxis::Horizontal ? (n + perLine - 1) / perLine : std::min(perLine, n);
    Vec2 required(float(usedX) * _cellSize.x + float(usedX - 1) * _spacing.x,
                  float(usedY) * _cellSize.y + float(usedY - 1) * _spacing.y);
    // With padding 10, inner size 300, a 200 block and centred alignment, the grid starts at 10 +
    // 50 = 60. A block larger than the inner size makes the spare room negative and overflows
    // according to the alignment.
    float start = PaddingStart(axis) + (InnerSize(axis) - required[axis]) * AlignmentOnAxis(axis);
    for (int k = 0; k < n; ++k) {
        int x = _startAxis == GridAxis::Horizontal ? k % perLine : k / perLine;
        int y = _startAxis == GridAxis::Horizontal ? k / perLine : k % perLine;
        // Mirrors within the used cells, so with 3 columns cell 0 becomes 2 and a short last row
        // starts from the right.
        if (fromRight) x = usedX - 1 - x;
        if (fromBottom) y = usedY - 1 - y;
        int cell = axis == 0 ? x : y;
        SetChildAlongAxis(*children[std::size_t(k)], axis,
                          start + float(cell) * (_cellSize[axis] + _spacing[axis]), _cellSize[axis]);
    }
}

}  // namespace engine::ui

void engine::ui::GridLayoutGroup::fields(engine::Fields& f) {
    // The base version is not virtual and must be called here, or padding and childAlignment would
    // be left out.
    LayoutGroup::fields(f);
    f("cellSize", _cellSize)("spacing", _spacing)("startCorner", _startCorner)("startAxis", _startAxis);
    f("constraint", _constraint)("constraintCount", _constraintCount);
}
