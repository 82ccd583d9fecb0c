// Layout groups: rows and columns.
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"

namespace engine::ui {

// Builds a new list on each call, in child order, leaving out dead children, those without a
// RectTransform and those that opt out of layout.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform().children()) {
        if (!t->IsAlive()) continue;
        auto* rt = t->gameObject().GetComponent<RectTransform>();
        if (rt && LayoutUtility::TakesPartInLayout(*rt)) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    Vec2 aMin = child.anchorMin(), aMax = child.anchorMax();
    // Anchored at the group's top-left corner, as every position here is measured from it.
    aMin[axis] = aMax[axis] = axis == 0 ? 0.0f : 1.0f;
    Vec2 delta = child.sizeDelta();
    if (size >= 0) delta[axis] = size;
    float s = delta[axis];
    Vec2 anchored = child.anchoredPosition();
    float pivot = child.pivot()[axis];
    // Converts an edge distance to a pivot position; y is negated because it grows upward from the
    // top anchor. With pos 10, size 40 and pivot 0.25, x is 10 + 10 = 20 and y is -10 - 30 = -40.
    anchored[axis] = axis == 0 ? pos + s * pivot : -pos - s * (1 - pivot);
    // Each setter runs only on a change, so a settled layout writes nothing to its children
    // although it is arranged every frame.
    if (aMin != child.anchorMin() || aMax != child.anchorMax()) child.SetAnchors(aMin, aMax);
    if (delta != child.sizeDelta()) child.SetSizeDelta(delta);
    if (anchored != child.anchoredPosition()) child.SetAnchoredPosition(anchored);
}

float LayoutGroup::InnerSize(int axis) const {
    auto* rt = GetComponent<RectTransform>();
    // Can be negative when the padding is larger than the rectangle.
    return rt ? rt->rect().size()[axis] - PaddingTotal(axis) : 0.0f;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    Vec2 f = AnchorFraction(_childAlignment);
    // AnchorFraction measures y from the bottom while layout runs from the top, hence the flip.
    return axis == 0 ? f.x : 1 - f.y;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child,
                                                                                   int axis) const {
    Sizes s;
    if (_control[axis]) {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // A child whose size is not controlled reports its current size as both min and preferred,
        // so it neither shrinks nor grows in the sums.
        s.min = s.preferred = child.rect().size()[axis];
        s.flexible = 0;
    }
    // Forced expansion gives every child a share of at least 1 and keeps a larger one it already
    // has.
    if (_expand[axis]) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

float HorizontalOrVerticalLayoutGroup::Total(int axis, int which) const {
    bool along = (axis == 1) == _vertical;
    auto children = LayoutChildren();
    float total = 0;
    for (RectTransform* c : children) {
        Sizes s = ChildSizes(*c, axis);
        float v = which == 0 ? s.min : which == 1 ? s.preferred : s.flexible;
        // Sizes add up along the run, but across it the largest child decides: 100 and 50 give 150
        // along and 100 across, before spacing and padding.
        total = along ? total + v : std::max(total, v);
    }
    // Flexible values are weights for sharing room, not lengths, so spacing and padding don't
    // apply.
    if (which == 2) return total;
    if (along && children.size() > 1) total += _spacing * float(children.size() - 1);
    return total + PaddingTotal(axis);
}

void HorizontalOrVerticalLayoutGroup::Arrange(int axis) {
    auto children = LayoutChildren();
    if (children.empty()) return;
    float inner = InnerSize(axis);
    bool along = (axis == 1) == _vertical;
    if (!along) {
        for (RectTransform* c : children) {
            Sizes s = ChildSizes(*c, axis);
            // Across the run, a flexible child fills the inner size and others stop at preferred:
            // with min 50, preferred 120 and inner 200 the result is 200 or 120. With inner 30
            // both stay at 50 and overflow.
            float size = std::clamp(inner, s.min, s.flexible > 0 ? std::max(inner, s.min) : s.preferred);
            float start = PaddingStart(axis) + (inner - size) * AlignmentOnAxis(axis);
            SetChildAlongAxis(*c, axis, start, _control[axis] ? size : -1);
        }
        return;
    }
    float totalMin = 0, totalPref = 0, totalFlex = 0;
    std::vector<Sizes> sizes;
    for (RectTransform* c : children) {
        sizes.push_back(ChildSizes(*c, axis));
        totalMin += sizes.back().min;
        totalPref += sizes.back().preferred;
        totalFlex += sizes.back().flexible;
    }
    float spacing = _spacing * float(children.size() - 1);
    // Spacing goes into both totals because it never shrinks. With totals of 100 and 200 and inner
    // 150, the factor below is 0.5, so each child gets halfway from min to preferred. Equal totals
    // use 1, which avoids dividing by zero.
    totalMin += spacing;
    totalPref += spacing;
    // Between min and preferred while the room is short of preferred; beyond it the spare
    // room goes to flexible children.
    float lerp =
        totalPref > totalMin ? std::clamp((inner - totalMin) / (totalPref - totalMin), 0.0f, 1.0f) : 1.0f;
    // Inner 300, preferred 200 and a flexible total of 2 give 50 per unit of weight.
    float perFlex = (inner > totalPref && totalFlex > 0) ? (inner - totalPref) / totalFlex : 0.0f;
    float used = 0;
    for (std::size_t i = 0; i < children.size(); ++i)
        used += sizes[i].min + (sizes[i].preferred - sizes[i].min) * lerp + sizes[i].flexible * perFlex;
    used += spacing;
    float pos = PaddingStart(axis);
    // Alignment matters only when room is left over; flexible children have already used it up,
    // and an overfull run begins at the padding.
    if (used < inner) pos += (inner - used) * AlignmentOnAxis(axis);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Sizes& s = sizes[i];
        float size = s.min + (s.preferred - s.min) * lerp + s.flexible * perFlex;
        // An uncontrolled child keeps its own size, yet the position still advances by the
        // computed one, so forced expansion spreads such children apart.
        SetChildAlongAxis(*children[i], axis, pos, _control[axis] ? size : -1);
        pos += size + _spacing;
    }
}

}  // namespace engine::ui

void engine::ui::LayoutGroup::fields(engine::Fields& f) { f("padding", _padding)("childAlignment", _childAlignment); }

void engine::ui::HorizontalOrVerticalLayoutGroup::fields(engine::Fields& f) {
    LayoutGroup::fields(f);
    // Index 0 is width and 1 is height, matching the axis numbers used to read these arrays.
    f("spacing", _spacing)("childControlWidth", _control[0])("childControlHeight", _control[1]);
    f("childForceExpandWidth", _expand[0])("childForceExpandHeight", _expand[1]);
}
