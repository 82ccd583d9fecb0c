// Reading screenshots in tests: the mean colour around a pixel and how far two colours are.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace testing_support {

/// Mean colour of a square of pixels around (x, y).
inline engine::Color MeanColor(const engine::Image& img, int x, int y, int half = 2) {
    float r = 0, g = 0, b = 0;
    int n = 0;
    for (int j = y - half; j <= y + half; ++j)
        for (int i = x - half; i <= x + half; ++i) {
            engine::Color c = img.At(i, j);
            r += c.r, g += c.g, b += c.b, ++n;
        }
    return engine::Color(r / float(n), g / float(n), b / float(n));
}

/// The largest difference of the red, green and blue parts.
inline float Distance(const engine::Color& a, const engine::Color& b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

}  // namespace testing_support
