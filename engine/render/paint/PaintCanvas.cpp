/*
 * Composites soft dabs on the CPU into a row-major grid of colours whose alpha is not multiplied
 * in. Stamp writes, while Texel, Sample and PaintedShare only read. Resize and Clear raise the
 * revision every time, Stamp only when it wrote a texel, so a reader can compare revisions instead
 * of texels. A default-built canvas has no texels: until Resize, Stamp returns false and reads
 * give clear.
 */
#include "engine/render/paint/PaintCanvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Drops the paint even when the size stays the same, so callers that want to keep it must compare
// sizes first.
void PaintCanvas::Resize(int width, int height) {
    _width = std::max(1, width);
    _height = std::max(1, height);
    _texels.assign(std::size_t(_width) * std::size_t(_height), Color(0, 0, 0, 0));
    ++_revision;
}

void PaintCanvas::Clear() {
    std::fill(_texels.begin(), _texels.end(), Color(0, 0, 0, 0));
    ++_revision;
}

bool PaintCanvas::Stamp(const Vec2& uv, const PaintBrush& brush, float aspect) {
    if (_texels.empty() || brush.radius <= 0 || brush.strength <= 0) return false;
    // The dab's radius in texels along each axis (the canvas may be stretched).
    const float rx = brush.radius * float(_width);
    // On a 32 x 8 canvas with aspect 0.25, radius 0.1 gives rx = 3.2 and ry = 0.1 * 8 / 0.25 = 3.2
    // texels.
    const float ry = brush.radius * float(_height) / std::max(aspect, 1e-4f);
    // Texel centres lie at half steps: uv 0.5 on four texels becomes 1.5, midway between texels 1
    // and 2.
    const float cx = uv.x * float(_width) - 0.5f, cy = uv.y * float(_height) - 0.5f;
    // A dab wholly off the canvas gets x0 above x1, and the loop does not run.
    const int x0 = std::max(0, int(std::floor(cx - rx))), x1 = std::min(_width - 1, int(std::ceil(cx + rx)));
    const int y0 = std::max(0, int(std::floor(cy - ry))), y1 = std::min(_height - 1, int(std::ceil(cy + ry)));
    // Stays below 1 so that the division by 1 - hard is defined.
    const float hard = std::clamp(brush.hardness, 0.0f, 0.999f);
    const float strength = std::min(brush.strength, 1.0f);
    bool changed = false;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float dx = (float(x) - cx) / rx, dy = (float(y) - cy) / ry;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d >= 1) continue;
            // Full strength inside the hard core, falling smoothly to nothing at the rim.
            float t = d <= hard ? 1.0f : 1.0f - (d - hard) / (1.0f - hard);
            // With hardness 0.5 and d = 0.75, t is 0.5, smoothed to 0.5, and strength 0.35 makes
            // it 0.175.
            t = t * t * (3 - 2 * t) * strength;
            Color& c = _texels[std::size_t(y) * std::size_t(_width) + std::size_t(x)];
            // The dab goes over what lies there ("over" compositing): wet paint on dry.
            const float s = t * brush.color.a;
            const float a = s + c.a * (1 - s);
            if (a <= 0) continue;
            // The two shares add up to 1: s = 0.5 over alpha 0.5 gives a = 0.75, add 2/3 and keep
            // 1/3. Over a clear texel keep is 0, so its black never darkens the paint.
            const float keep = c.a * (1 - s) / a, add = s / a;
            c = Color(brush.color.r * add + c.r * keep, brush.color.g * add + c.g * keep,
                      brush.color.b * add + c.b * keep, a);
            changed = true;
        }
    }
    if (changed) ++_revision;
    return changed;
}

Color PaintCanvas::Texel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color(0, 0, 0, 0);
    return _texels[std::size_t(y) * std::size_t(_width) + std::size_t(x)];
}

Color PaintCanvas::Sample(const Vec2& uv) const {
    if (_texels.empty()) return Color(0, 0, 0, 0);
    // Clamping to the outermost texel centres repeats the edge colour beyond them.
    const float fx = std::clamp(uv.x * float(_width) - 0.5f, 0.0f, float(_width - 1));
    const float fy = std::clamp(uv.y * float(_height) - 0.5f, 0.0f, float(_height - 1));
    const int x = int(fx), y = int(fy);
    const float tx = fx - float(x), ty = fy - float(y);
    auto at = [this](int i, int j) { return Texel(std::min(i, _width - 1), std::min(j, _height - 1)); };
    return math::Lerp(math::Lerp(at(x, y), at(x + 1, y), tx), math::Lerp(at(x, y + 1), at(x + 1, y + 1), tx), ty);
}

float PaintCanvas::PaintedShare() const {
    if (_texels.empty()) return 0;
    const auto painted = std::count_if(_texels.begin(), _texels.end(), [](const Color& c) { return c.a > 1.0f / 64; });
    return float(painted) / float(_texels.size());
}

}  // namespace engine
