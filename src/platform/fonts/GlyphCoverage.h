// GlyphCoverage: which characters of a text a font cannot draw, asked of the font file
// itself through SDL2_ttf. Used to check that each language's texts have a font with their
// glyphs (tests, and the log when a language is set up).
#pragma once

#include <string>
#include <string_view>

#include "src/core/config/FontAsset.h"

class GlyphCoverage {
public:
    /// The characters of the UTF-8 `text` that `font` has no glyph for (spaces and line
    /// breaks are never reported), as UTF-8. Every character when the font cannot be
    /// opened, with `opened` set to false.
    static std::string MissingGlyphs(const FontFace& font, std::string_view text, bool* opened = nullptr);
};
