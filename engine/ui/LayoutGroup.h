// Layout groups: components that place and size their children (in child order) inside
// their own rectangle less padding. HorizontalLayoutGroup and VerticalLayoutGroup lay
// children in a row or a column with spacing; with childControlWidth/Height they set the
// children's sizes from their layout sizes (min, preferred, flexible; forceExpand makes
// every child share the spare room), otherwise they keep the children's own sizes and only
// place them; childAlignment places the whole run inside the box. The layout pass of the
// UI system runs them every frame, widths for the whole tree first, then heights.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class LayoutGroup : public Component, public ILayoutElement {
public:
    void fields(engine::Fields& f);

    RectOffset& padding() { return _padding; }
    void SetPadding(const RectOffset& p) { _padding = p; }
    TextAnchor childAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor a) { _childAlignment = a; }

    /// Sets the children's sizes and positions along one axis (0 x, 1 y).
    virtual void Arrange(int axis) = 0;

    /// The children that take part, in order.
    std::vector<RectTransform*> LayoutChildren() const;

protected:
    /// Places a child `pos` from the group's left (axis 0) or top (axis 1) edge, with `size`
    /// (a negative size keeps the child's own).
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1);
    /// The group's inner size along an axis.
    float InnerSize(int axis) const;
    /// The alignment along an axis: 0 at the start (left, top) .. 1 at the end.
    float AlignmentOnAxis(int axis) const;
    float PaddingStart(int axis) const { return float(axis == 0 ? _padding.left : _padding.top); }
    float PaddingTotal(int axis) const {
        return float(axis == 0 ? _padding.horizontal() : _padding.vertical());
    }

    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

/// A row (HorizontalLayoutGroup) or a column (VerticalLayoutGroup).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    void fields(engine::Fields& f);
    void SetSpacing(float s) { _spacing = s; }
    void SetChildControl(bool width, bool height) { _control[0] = width, _control[1] = height; }
    void SetChildForceExpand(bool width, bool height) { _expand[0] = width, _expand[1] = height; }

    void Arrange(int axis) override;
    float LayoutMin(int axis) const override { return Total(axis, 0); }
    float LayoutPreferred(int axis) const override { return Total(axis, 1); }
    float LayoutFlexible(int axis) const override { return Total(axis, 2); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    struct Sizes {
        float min, preferred, flexible;
    };
    Sizes ChildSizes(const RectTransform& child, int axis) const;
    /// 0 min, 1 preferred, 2 flexible of the whole group along an axis.
    float Total(int axis, int which) const;

    bool _vertical;
    float _spacing = 0;
    bool _control[2] = {true, true};
    bool _expand[2] = {true, true};
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    static constexpr const char* TypeName = "HorizontalLayoutGroup";
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    static constexpr const char* TypeName = "VerticalLayoutGroup";
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine::ui
