/*
 * Finds the characters a font lacks by decoding the text to code points, asking SDL_ttf about each
 * and encoding the misses back to UTF-8. Faces are cached by file and index, so repeated checks do
 * not reopen them.
 */
#include "src/platform/fonts/GlyphCoverage.h"

#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace {

/// Decodes UTF-8; a broken byte becomes U+FFFD.
std::vector<std::uint32_t> Decode(std::string_view s) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the length: 0xE3 >> 4 is 14, so three bytes. A stray
        // continuation byte gives 0; that, or a sequence cut off by the end, yields one U+FFFD and
        // moves on by one byte.
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + std::size_t(n) > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: for n = 3 it is 0x0F. E3 81 82 goes 0x3, 0xC1,
        // 0x3042.
        std::uint32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + std::size_t(k)]) & 0x3F);
        out.push_back(cp);
        i += std::size_t(n);
    }
    return out;
}

void Encode(std::uint32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

struct FontCloser {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

/// Opened faces, kept for the run (opening a CJK collection takes a while).
TTF_Font* Open(const FontFace& font) {
    static std::map<std::pair<std::string, int>, std::unique_ptr<TTF_Font, FontCloser>> faces;
    auto key = std::make_pair(font.file, font.index);
    if (auto it = faces.find(key); it != faces.end()) return it->second.get();
    // A failed TTF_Init is not cached, so the next call tries again. A face that fails to open is
    // cached as null below and not retried.
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    TTF_Font* f = font.file.empty() ? nullptr : TTF_OpenFontIndex(font.file.c_str(), 16, font.index);
    faces[key].reset(f);
    return f;
}

}  // namespace

std::string GlyphCoverage::MissingGlyphs(const FontFace& font, std::string_view text, bool* opened) {
    TTF_Font* f = Open(font);
    if (opened) *opened = f != nullptr;
    std::string missing;
    for (std::uint32_t cp : Decode(text)) {
        if (cp == ' ' || cp == '\n' || cp == '\t') continue;
        // Misses keep the order of the text, and a character that occurs twice is reported twice.
        if (!f || !TTF_GlyphIsProvided32(f, cp)) Encode(cp, missing);
    }
    return missing;
}
