// FontCache: fonts opened through SDL2_ttf, their glyphs baked into one shared alpha
// atlas, and text layout (measuring and placing glyph quads). It needs no GPU, so text
// measures the same headless as in the window; the GL backend uploads the atlas.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/UiDrawList.h"

namespace engine {

class FontCache {
public:
    static constexpr int kAtlasSize = 1024;

    /// One glyph quad of a laid-out text: where on screen and where in the atlas.
    struct Quad {
        UiRect screen;
        Vec4 uv;  // u0, v0, u1, v1 with v up, as drawn
    };

    static FontCache& Instance();
    ~FontCache();

    /// Width and height in pixels of `text` in `style` (lines split at '\n').
    Vec2 Measure(const std::string& text, const TextStyle& style);
    /// Places the glyphs of `text` with its box's (alignX, alignY) point at `position`.
    std::vector<Quad> Layout(const std::string& text, const TextStyle& style, const Vec2& position);

    /// The atlas pixels (one byte of coverage each, row 0 at the top) and a counter that
    /// changes whenever they change.
    const std::vector<std::uint8_t>& atlas() const { return _atlas; }
    std::uint64_t atlasRevision() const { return _revision; }
    /// False when no font could be opened (text then measures as empty).
    bool available();

private:
    FontCache();
    struct Face;
    struct Glyph;
    Face* FaceFor(const TextStyle& style);
    const Glyph* GlyphFor(Face& face, std::uint32_t codepoint);
    bool Pack(int w, int h, int& x, int& y);
    void ResetAtlas();
    template <class F>
    Vec2 Walk(const std::string& text, const TextStyle& style, F&& onGlyph);

    std::vector<std::unique_ptr<Face>> _faces;
    std::vector<std::uint8_t> _atlas;
    std::uint64_t _revision = 1;
    int _shelfX = 0, _shelfY = 0, _shelfH = 0;
    bool _ttfReady = false;
};

}  // namespace engine
