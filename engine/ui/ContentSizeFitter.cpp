// ContentSizeFitter: one axis at a time.
#include "engine/ui/ContentSizeFitter.h"

#include "engine/data/FieldCodecs.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Sizes the object's own rectangle along one axis to the minimum or preferred size LayoutUtility
// reports, leaving it alone when unconstrained or without a RectTransform.
void ContentSizeFitter::Fit(int axis) {
    FitMode m = _fit[axis & 1];
    auto* rt = GetComponent<RectTransform>();
    if (m == FitMode::Unconstrained || !rt) return;
    float size = m == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                       : LayoutUtility::GetPreferredSize(*rt, axis);
    // Differences up to 1e-4 count as fitted, so rounding noise does not set the size again.
    if (std::fabs(rt->rect().size()[axis] - size) > 1e-4f)
        rt->SetSizeWithCurrentAnchors(
            axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine::ui

void engine::ui::ContentSizeFitter::fields(engine::Fields& f) { f("horizontalFit", _fit[0])("verticalFit", _fit[1]); }
