// CanvasScaler: the scale factor for a screen size.
#include "engine/ui/CanvasScaler.h"

#include "engine/data/FieldCodecs.h"

#include <cmath>

namespace engine::ui {

float CanvasScaler::ComputeScale(const Vec2& screen) const {
    if (_mode == ScaleMode::ConstantPixelSize) return _scaleFactor > 0 ? _scaleFactor : 1;
    if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1;
    if (_memo.screen != screen || _memo.reference != _referenceResolution || _memo.match != _match)
        _memo = {screen, _referenceResolution, _match, Blend(screen)};
    return _memo.result;
}

float CanvasScaler::Blend(const Vec2& screen) const {
    // Blend in log space so that a screen twice as wide and half as tall as the
    // reference comes out at 1 when matching halfway.
    float logW = std::log2(screen.x / _referenceResolution.x);
    float logH = std::log2(screen.y / _referenceResolution.y);
    float m = std::clamp(_match, 0.0f, 1.0f);
    return std::exp2(logW + (logH - logW) * m);
}

}  // namespace engine::ui

void engine::ui::CanvasScaler::fields(engine::Fields& f) {
    f("uiScaleMode", _mode)("referenceResolution", _referenceResolution);
    f("matchWidthOrHeight", _match)("scaleFactor", _scaleFactor);
}
