// UILineRenderer: a line through points given in the object's local canvas units (origin
// at its pivot), lineThickness wide, in the graphic's colour, with round ends and joints
// (graphs, aiming guides). It is not a pointer target unless asked.
#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace engine::ui {

class UILineRenderer final : public Graphic {
public:
    static constexpr const char* TypeName = "UILineRenderer";
    UILineRenderer() { SetRaycastTarget(false); }
    void fields(engine::Fields& f);

    const std::vector<Vec2>& points() const { return _points; }
    void SetPoints(std::vector<Vec2> points) { _points = std::move(points); }
    float lineThickness() const { return _thickness; }
    void SetLineThickness(float t) { _thickness = t; }

    void Paint(UiPainter& p) override;
    bool Raycast(const Vec2&) const override { return false; }

private:
    std::vector<Vec2> _points;
    float _thickness = 8;
};

}  // namespace engine::ui
