// UILineRenderer: points to pixels.
#include "engine/ui/UILineRenderer.h"

#include "engine/data/FieldCodecs.h"

namespace engine::ui {

// Points are converted at each paint, so the line follows its object without being set again.
void UILineRenderer::Paint(UiPainter& p) {
    RectTransform* rt = rectTransform();
    if (!rt || _points.empty()) return;
    Color c = DrawColor(p);
    if (c.a <= 0) return;
    std::vector<Vec2> screen;
    screen.reserve(_points.size());
    for (const Vec2& pt : _points) screen.push_back(p.ToScreen(*rt, pt));
    // The thickness takes the same canvas scale as text sizes do, so the line keeps its proportion
    // to the rest of the UI.
    p.list.Line(screen, _thickness * UiPainter::Scale(*rt), c);
}

}  // namespace engine::ui

void engine::ui::UILineRenderer::fields(engine::Fields& f) {
    Graphic::fields(f);
    f("points", _points)("lineThickness", _thickness);
}
