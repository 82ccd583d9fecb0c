// FontCache: SDL2_ttf faces, glyph baking into a shelf-packed atlas, and text layout.
#include "engine/render/FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {

// A zero `w` marks a glyph with nothing to draw, such as a space; its advance still moves the pen.
struct FontCache::Glyph {
    int x = 0, y = 0, w = 0, h = 0;  // in the atlas (y down)
    int offX = 0, offY = 0;          // top-left from the pen and the line's top (y down)
    float advance = 0;
};

// One opened font at one pixel size, with the glyphs baked from it. It owns the TTF_Font, and is
// itself held by pointer, so its address stays valid while the list of faces grows.
struct FontCache::Face {
    std::string path;
    int index = 0;
    int pixelSize = 0;
    TTF_Font* font = nullptr;
    int height = 0, lineSkip = 0;
    std::unordered_map<std::uint32_t, Glyph> glyphs;
    ~Face() {
        if (font) TTF_CloseFont(font);
    }
};

namespace {
// Decodes one UTF-8 sequence; a broken byte reads as U+FFFD.
std::uint32_t NextCodepoint(const std::string& s, std::size_t& i) {
    // Reading past the end gives 0, which is no continuation byte, so a sequence cut off by the
    // end of the text becomes U+FFFD.
    auto b = [&](std::size_t k) { return k < s.size() ? std::uint8_t(s[k]) : 0; };
    std::uint8_t c = b(i);
    if (c < 0x80) {
        ++i;
        return c;
    }
    // The lead byte tells how many bytes follow. For C3 A9, C3 >> 5 is 6, so one follows; the mask
    // 0x1F leaves 3, and (3 << 6) | 0x29 gives U+00E9.
    int extra = (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0) {
        ++i;
        return 0xFFFD;
    }
    std::uint32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        std::uint8_t n = b(i + std::size_t(k));
        if ((n & 0xC0) != 0x80) {
            // Only the bytes accepted so far are skipped, so the byte that broke the sequence is
            // decoded afresh as the start of the next one.
            i += std::size_t(k);
            return 0xFFFD;
        }
        cp = (cp << 6) | (n & 0x3F);
    }
    i += std::size_t(extra) + 1;
    return cp;
}
}  // namespace

FontCache& FontCache::Instance() {
    static FontCache cache;
    return cache;
}

FontCache::FontCache() : _atlas(std::size_t(kAtlasSize) * kAtlasSize, 0) {
    // A library that is already running is used as it is. When it cannot start, FaceFor returns
    // null and text measures as zero.
    _ttfReady = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!_ttfReady) Log::Error(std::string("text is off: SDL_ttf failed to start: ") + TTF_GetError());
}

FontCache::~FontCache() {
    _faces.clear();  // fonts close before the library goes
}

bool FontCache::available() {
    // Asking for the default style's face opens that font if it is not yet loaded.
    TextStyle s;
    Face* f = FaceFor(s);
    return f && f->font;
}

FontCache::Face* FontCache::FaceFor(const TextStyle& style) {
    if (!_ttfReady) return nullptr;
    std::string path = style.font.empty() ? fonts::Regular : style.font;
    // Sizes are rounded and held to 4..512 before the lookup, so 15.6 and 16.2 share the face of
    // size 16.
    int size = std::clamp(int(std::lround(style.size)), 4, 512);
    for (auto& f : _faces)
        if (f->path == path && f->index == style.fontIndex && f->pixelSize == size)
            return f->font ? f.get() : nullptr;
    auto face = std::make_unique<Face>();
    face->path = path;
    face->index = style.fontIndex;
    face->pixelSize = size;
    face->font = TTF_OpenFontIndex(path.c_str(), size, style.fontIndex);
    if (!face->font) {
        Log::Error("cannot open the font " + path + ": " + TTF_GetError());
        if (path != fonts::Regular) {
            // Fall back to the default font at the same size.
            TextStyle fallback = style;
            fallback.font = fonts::Regular;
            fallback.fontIndex = 0;
            _faces.push_back(std::move(face));
            return FaceFor(fallback);
        }
    } else {
        TTF_SetFontHinting(face->font, TTF_HINTING_LIGHT);
        face->height = TTF_FontHeight(face->font);
        face->lineSkip = TTF_FontLineSkip(face->font);
    }
    _faces.push_back(std::move(face));
    return _faces.back()->font ? _faces.back().get() : nullptr;
}

void FontCache::ResetAtlas() {
    std::fill(_atlas.begin(), _atlas.end(), 0);
    // Every face loses its glyphs because their rectangles point at erased pixels. This also ends
    // pointers returned by GlyphFor, and quads laid out earlier no longer match the atlas.
    for (auto& f : _faces) f->glyphs.clear();
    _shelfX = _shelfY = _shelfH = 0;
    ++_revision;
}

// Fills the atlas in rows from left to right, each as tall as its tallest glyph, leaving one empty
// pixel between neighbours. After a 10 by 12 glyph at (0, 0) the next goes to x = 11, and a new
// row would start at y = 13. On false, `x` and `y` are untouched.
bool FontCache::Pack(int w, int h, int& x, int& y) {
    const int pad = 1;
    if (w + pad > kAtlasSize || h + pad > kAtlasSize) return false;
    if (_shelfX + w + pad > kAtlasSize) {
        _shelfY += _shelfH + pad;
        _shelfX = 0;
        _shelfH = 0;
    }
    if (_shelfY + h + pad > kAtlasSize) return false;
    x = _shelfX;
    y = _shelfY;
    _shelfX += w + pad;
    _shelfH = std::max(_shelfH, h);
    return true;
}

// Bakes a glyph on first use. The pointer leads into the face's map and lasts until ResetAtlas,
// which a later call may trigger, so use it before asking for another glyph.
const FontCache::Glyph* FontCache::GlyphFor(Face& face, std::uint32_t cp) {
    auto it = face.glyphs.find(cp);
    if (it != face.glyphs.end()) return &it->second;

    Glyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(face.font, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) {
        // '?' stands in when the metrics cannot be read. If '?' itself fails, a blank glyph is
        // stored, which ends the recursion.
        if (cp != '?') return GlyphFor(face, '?');
        return &(face.glyphs[cp] = g);
    }
    g.advance = float(advance);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face.font, cp, SDL_Color{255, 255, 255, 255});
    if (rendered) {
        // RGBA32 puts alpha in the fourth byte of each pixel on any byte order, which the lambda
        // below relies on.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(rendered);
        if (s) {
            // Crop to the covered pixels; the surface's left edge is the pen, moved left
            // by any negative bearing.
            auto alpha = [&](int x, int y) {
                return static_cast<const std::uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3];
            };
            // The bounds start inside out, so a surface with no covered pixel leaves x1 at -1 and
            // takes no atlas space.
            int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
            for (int y = 0; y < s->h; ++y)
                for (int x = 0; x < s->w; ++x)
                    if (alpha(x, y)) {
                        x0 = std::min(x0, x), x1 = std::max(x1, x);
                        y0 = std::min(y0, y), y1 = std::max(y1, y);
                    }
            if (x1 >= x0) {
                int w = x1 - x0 + 1, h = y1 - y0 + 1, ax = 0, ay = 0;
                if (!Pack(w, h, ax, ay)) {
                    // A full atlas is emptied and the glyph tried once more; one too large even
                    // then is kept without pixels. `g` is a local until the end, so clearing the
                    // maps here cannot destroy it.
                    ResetAtlas();
                    if (!Pack(w, h, ax, ay)) w = h = 0;
                }
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        _atlas[std::size_t(ay + y) * kAtlasSize + std::size_t(ax + x)] =
                            alpha(x0 + x, y0 + y);
                g.x = ax;
                g.y = ay;
                g.w = w;
                g.h = h;
                // With minx -2 the surface begins 2 pixels left of the pen, so ink at x0 = 0 gets
                // offset -2.
                g.offX = x0 - std::max(0, -minx);
                g.offY = y0;
                ++_revision;
            }
            SDL_FreeSurface(s);
        }
    }
    return &(face.glyphs[cp] = g);
}

// Measures every line first, then walks the lines again to emit glyphs if the sink is enabled,
// since alignment needs the width of the widest line. Returns the box size, or zero when there is
// no face.
template <class F>
Vec2 FontCache::Walk(const std::string& text, const TextStyle& style, F&& onGlyph) {
    Face* face = FaceFor(style);
    if (!face) return {0, 0};
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    std::size_t start = 0;
    // The step at text.size() closes the last line, so empty text still has one line and
    // `lines.size() - 1` cannot wrap. A trailing newline adds an empty line.
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == '\n') {
            lines.emplace_back(start, i);
            start = i + 1;
        }
    auto lineWidth = [&](std::size_t a, std::size_t b, bool emit, float left, float top) {
        float pen = 0;
        std::uint32_t prev = 0;
        for (std::size_t i = a; i < b;) {
            std::uint32_t cp = NextCodepoint(text, i);
            if (prev) pen += float(TTF_GetFontKerningSizeGlyphs32(face->font, prev, cp));
            const Glyph* g = GlyphFor(*face, cp);
            if (emit && g->w > 0) onGlyph(*g, left + pen, top);
            pen += g->advance;
            prev = cp;
        }
        return pen;
    };
    float skip = float(face->lineSkip) * style.lineSpacing;
    // The last line adds its height, not a full skip: three lines of height 20 and skip 24 make
    // 68.
    float boxH = float(face->height) + skip * float(lines.size() - 1);
    std::vector<float> widths;
    float boxW = 0;
    for (auto& [a, b] : lines) {
        widths.push_back(lineWidth(a, b, false, 0, 0));
        boxW = std::max(boxW, widths.back());
    }
    if (onGlyph.enabled) {
        float left = onGlyph.origin.x - style.alignX * boxW;
        float top = onGlyph.origin.y + (1 - style.alignY) * boxH;
        for (std::size_t l = 0; l < lines.size(); ++l)
            lineWidth(lines[l].first, lines[l].second, true,
                      std::round(left + style.alignX * (boxW - widths[l])),
                      std::round(top - skip * float(l)));
    }
    return {boxW, boxH};
}

namespace {
// Sink for measuring only. The empty call operator is still needed, because Walk compiles its emit
// call for every sink.
struct NoGlyphs {
    bool enabled = false;
    Vec2 origin{0, 0};
    template <class G>
    void operator()(const G&, float, float) {}
};
// Sink that passes each visible glyph to `fn`, placed around `origin`.
template <class Fn>
struct GlyphSink {
    bool enabled = true;
    Vec2 origin;
    Fn fn;
    template <class G>
    void operator()(const G& g, float pen, float top) {
        fn(g, pen, top);
    }
};
}  // namespace

Vec2 FontCache::Measure(const std::string& text, const TextStyle& style) {
    return Walk(text, style, NoGlyphs{});
}

std::vector<FontCache::Quad> FontCache::Layout(const std::string& text, const TextStyle& style,
                                               const Vec2& position) {
    std::vector<Quad> quads;
    const float inv = 1.0f / float(kAtlasSize);
    auto emit = [&](const Glyph& g, float pen, float top) {
        Quad q;
        // Offsets count down from the line's top while the screen's y goes up, so they are
        // subtracted: top 100, offY 4 and height 12 give a quad from 84 to 96.
        float x0 = pen + float(g.offX), yTop = top - float(g.offY);
        q.screen = {x0, yTop - float(g.h), float(g.w), float(g.h)};
        // Atlas rows run downwards, so the glyph's lower row comes first in v, to match the quad's
        // bottom edge.
        q.uv = {float(g.x) * inv, float(g.y + g.h) * inv, float(g.x + g.w) * inv, float(g.y) * inv};
        quads.push_back(q);
    };
    Walk(text, style, GlyphSink<decltype(emit)>{true, position, emit});
    return quads;
}

}  // namespace engine
