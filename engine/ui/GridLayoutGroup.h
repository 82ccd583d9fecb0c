// GridLayoutGroup: children as cells of cellSize in rows and columns with spacing,
// filled from startCorner along startAxis; the column (or row) count is as many as fit,
// or fixed by constraint. The whole grid is placed in the box by childAlignment.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup final : public LayoutGroup {
public:
    static constexpr const char* TypeName = "GridLayoutGroup";
    void fields(engine::Fields& f);

    void SetCellSize(const Vec2& s) { _cellSize = s; }
    void SetSpacing(const Vec2& s) { _spacing = s; }
    /// UpperLeft, UpperRight, LowerLeft or LowerRight.
    void SetStartCorner(TextAnchor corner) { _startCorner = corner; }
    void SetStartAxis(GridAxis a) { _startAxis = a; }
    void SetConstraint(GridConstraint c, int count) {
        _constraint = c, _constraintCount = std::max(1, count);
    }

    /// Columns and rows for `childCount` children in the current width and height.
    glm::ivec2 CellCounts(int childCount) const;

    void Arrange(int axis) override;
    float LayoutMin(int axis) const override;
    float LayoutPreferred(int axis) const override;

private:
    int Count() const { return std::max(1, _constraintCount); }  // a file may say 0

    Vec2 _cellSize{100, 100};
    Vec2 _spacing{0, 0};
    TextAnchor _startCorner = TextAnchor::UpperLeft;
    GridAxis _startAxis = GridAxis::Horizontal;
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace engine::ui

namespace engine {
template <>
struct EnumNames<ui::GridAxis> {
    static constexpr bool defined = true;
    static constexpr std::pair<ui::GridAxis, const char*> names[] = {{ui::GridAxis::Horizontal, "Horizontal"},
                                                                     {ui::GridAxis::Vertical, "Vertical"}};
};
template <>
struct EnumNames<ui::GridConstraint> {
    static constexpr bool defined = true;
    static constexpr std::pair<ui::GridConstraint, const char*> names[] = {
        {ui::GridConstraint::Flexible, "Flexible"},
        {ui::GridConstraint::FixedColumnCount, "FixedColumnCount"},
        {ui::GridConstraint::FixedRowCount, "FixedRowCount"}};
};
}  // namespace engine
