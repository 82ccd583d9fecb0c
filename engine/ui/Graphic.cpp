// Graphic: colour arithmetic and the default hit test.
#include "engine/ui/Graphic.h"

#include "engine/data/FieldCodecs.h"

namespace engine::ui {

void Graphic::SetColorChannel(int channel, float value) {
    switch (channel) {
        case 0:
            _color.r = value;
            break;
        case 1:
            _color.g = value;
            break;
        case 2:
            _color.b = value;
            break;
        // Any index other than 0, 1 or 2 lands here and writes alpha, so a bad channel changes
        // opacity rather than being ignored.
        default:
            _color.a = value;
            break;
    }
}

Color Graphic::DrawColor(const UiPainter& p) const {
    // An override replaces the colour and the tint's RGB, but fading still multiplies: override
    // alpha 1, own alpha 0.5, tint alpha 1 and painter alpha 0.5 give 0.25.
    if (p.colorOverride) {
        const Color& o = *p.colorOverride;
        return Color(o.r, o.g, o.b, o.a * _color.a * _tint.a * p.alpha);
    }
    return Color(_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b, _color.a * _tint.a * p.alpha);
}

bool Graphic::Raycast(const Vec2& screenPoint) const {
    RectTransform* rt = rectTransform();
    return rt && rt->ContainsWorldPoint(screenPoint);
}

}  // namespace engine::ui

void engine::ui::Graphic::fields(engine::Fields& f) { f("color", _color)("raycastTarget", _raycastTarget); }
