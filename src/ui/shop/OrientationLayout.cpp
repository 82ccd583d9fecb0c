/*
 * Moves a set of rectangles between two placements as the screen turns. Awake saves the portrait
 * values in _portrait, matched by index to _landscape, and must do so before Apply first
 * overwrites them.
 */
#include "src/ui/shop/OrientationLayout.h"

#include "engine/data/FieldCodecs.h"
#include "engine/input/Input.h"

void OrientationLayout::Awake() {
    _portrait.clear();
    for (const LandscapePlacement& l : _landscape) {
        const engine::ui::RectTransform* r = l.target.Get();
        // An entry without a target still adds a blank placement, which keeps both lists in step.
        _portrait.push_back(
            r ? Placement{r->anchorMin(), r->anchorMax(), r->pivot(), r->anchoredPosition(), r->sizeDelta()}
              : Placement{});
    }
}

void OrientationLayout::Apply() {
    // A square screen counts as portrait: 1080 by 1080 gives 0, 1920 by 1080 gives 1.
    const int wanted = engine::Screen::width() > engine::Screen::height() ? 1 : 0;
    // The initial -1 lets the first call through; afterwards the rectangles are written only when
    // the orientation changes.
    if (wanted == _applied) return;
    _applied = wanted;
    for (std::size_t i = 0; i < _landscape.size() && i < _portrait.size(); ++i) {
        const LandscapePlacement& l = _landscape[i];
        engine::ui::RectTransform* r = l.target.Get();
        if (!r) continue;
        const Placement& p = _portrait[i];
        const bool land = wanted == 1;
        r->SetAnchors(land ? l.anchorMin : p.anchorMin, land ? l.anchorMax : p.anchorMax);
        r->SetPivot(land ? l.pivot : p.pivot);
        r->SetAnchoredPosition(land ? l.position : p.position);
        // With keepSize set, the portrait size is used in both orientations.
        r->SetSizeDelta(land && !l.keepSize ? l.size : p.size);
    }
}

void LandscapePlacement::fields(engine::Fields& f) {
    f("target", target)("anchorMin", anchorMin)("anchorMax", anchorMax)("pivot", pivot)("position",
                                                                                        position);
    f("size", size)("keepSize", keepSize);
}

void OrientationLayout::fields(engine::Fields& f) { f("_landscape", _landscape); }
