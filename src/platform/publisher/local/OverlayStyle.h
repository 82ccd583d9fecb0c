// OverlayStyle: the colours and the scale shared by the offline SDK's overlays (advert,
// rating prompt, banner), laid out on the 1080×1920 reference and scaled to the screen.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace OverlayStyle {

inline const engine::Color Backdrop = engine::Color::Hex(0x2E3040, 0.97f);
inline const engine::Color Dim = engine::Color::Hex(0x2E3040, 0.4f);
inline const engine::Color Card = engine::Color::Hex(0xFFF6E6);
inline const engine::Color Ink = engine::Color::Hex(0x3A3A48);
inline const engine::Color Soft = engine::Color::Hex(0x8A8A99);
inline const engine::Color Green = engine::Color::Hex(0x4CC46B);
inline const engine::Color Orange = engine::Color::Hex(0xFF9F2E);
inline const engine::Color White = engine::Color::Hex(0xFDFDFD);
inline const engine::Color Track = engine::Color::Hex(0xE9DCC8);
inline const engine::Color Gold = engine::Color::Hex(0xFFC83D);

/// Pixels per reference unit on a screen of `screen` pixels.
inline float Scale(engine::Vec2 screen) {
    return std::min(screen.x / 1080.0f, screen.y / 1920.0f);
}

/// Pixels per reference unit for a small card over the game: the game's own UI scale (the
/// mean of the width and height ratios, as its canvases scale), so that in landscape the
/// card reads as large as the screens around it; never so large that `tallest` reference
/// units (the card and a margin) outgrow the screen's height.
inline float DialogScale(engine::Vec2 screen, float tallest = 900) {
    return std::min(std::sqrt(screen.x / 1080.0f * (screen.y / 1920.0f)), screen.y / tallest);
}

/// The smallest text an overlay draws, in pixels (a thin landscape banner still reads).
inline constexpr float MinTextPixels = 13;

}  // namespace OverlayStyle
