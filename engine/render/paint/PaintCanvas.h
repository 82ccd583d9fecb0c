// PaintCanvas: the texture a painted surface accumulates paint into. A grid of RGBA texels
// (row 0 at the bottom) over uv 0..1 that starts clear; a stamp lays a round soft brush of
// one colour over it, blending each texel towards the brush colour by the brush's strength
// there, so repeated stamps build the paint up rather than replace it. Pure bookkeeping:
// no GPU, the same headless and in a window. The revision changes with every stamp that
// touched a texel, so a drawer rebuilds only after new paint.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct PaintBrush {
    Color color{0.9f, 0.25f, 0.3f, 1};
    float radius = 0.05f;   // in uv across the canvas's width
    float hardness = 0.5f;  // 0: soft to the centre .. 1: a hard disc
    float strength = 0.5f;  // share of the way to the brush colour one stamp goes at the centre
};

class PaintCanvas {
public:
    PaintCanvas() = default;
    PaintCanvas(int width, int height) { Resize(width, height); }

    /// Clears to nothing painted at the given size (at least 1 x 1).
    void Resize(int width, int height);
    void Clear();

    int width() const { return _width; }
    int height() const { return _height; }
    std::uint64_t revision() const { return _revision; }

    /// Lays one dab of `brush` centred at `uv` (0..1 both ways; a dab may hang over the edge).
    /// `aspect` is the canvas's height over its width in world units, so a dab stays round.
    /// Returns whether any texel changed.
    bool Stamp(const Vec2& uv, const PaintBrush& brush, float aspect = 1);

    /// The paint at a texel (alpha = how much paint lies there); clear outside.
    Color Texel(int x, int y) const;
    /// Bilinear paint at uv, as a texture sampler reads it at texel centres.
    Color Sample(const Vec2& uv) const;
    /// Share of texels with any visible paint (alpha above 1/64).
    float PaintedShare() const;

private:
    int _width = 0, _height = 0;
    std::vector<Color> _texels;
    std::uint64_t _revision = 1;
};

}  // namespace engine
