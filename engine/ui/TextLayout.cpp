// TextLayout: rich-text parsing, measuring and word wrap.
#include "engine/ui/TextLayout.h"

#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/FontCache.h"

namespace engine::ui::TextLayout {

namespace {

// Names must match exactly, in lower case. When it returns false, out is untouched and Parse
// leaves the tag in the text.
bool ParseColor(const std::string& value, Color& out) {
    static const std::map<std::string, std::uint32_t> names = {
        {"white", 0xFFFFFF}, {"black", 0x000000},  {"red", 0xFF0000},    {"green", 0x00FF00},
        {"blue", 0x0000FF},  {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"grey", 0x808080}};
    if (auto it = names.find(value); it != names.end()) {
        out = Color::Hex(it->second);
        return true;
    }
    // Seven characters are # with RRGGBB, nine add AA.
    if (value.size() != 7 && value.size() != 9) return false;
    if (value[0] != '#') return false;
    std::uint32_t v = 0;
    for (std::size_t i = 1; i < value.size(); ++i) {
        char ch = value[i];
        int d = ch >= '0' && ch <= '9'   ? ch - '0'
                : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                         : -1;
        if (d < 0) return false;
        v = v * 16 + std::uint32_t(d);
    }
    // With nine characters the lowest byte is the alpha: #FF000080 gives the colour 0xFF0000 and
    // alpha 128/255, about 0.5.
    if (value.size() == 7)
        out = Color::Hex(v);
    else
        out = Color::Hex(v >> 8, float(v & 0xFF) / 255.0f);
    return true;
}

TextStyle StyleFor(const FontFace& face, float size) {
    TextStyle s;
    s.size = size;
    s.font = face.path;
    s.fontIndex = face.index;
    return s;
}

// span points into the span list held by Layout, which must not grow or move while pieces are in
// use.
struct Piece {
    std::string text;
    const TextSpan* span;
    bool space;
    bool newline;
};

}  // namespace

// Walks the text once with a stack of colours and a count of open bold tags. A known tag first
// flushes the text gathered so far, so that text keeps the style in force before the tag.
std::vector<TextSpan> Parse(const std::string& text, const TextFormat& format) {
    std::vector<TextSpan> spans;
    if (!format.richText) {
        spans.push_back({text, format.color, false, false});
        return spans;
    }
    // The bottom entry is the format's own colour and is not popped, so back() is valid even after
    // a stray closing tag.
    std::vector<Color> colors{format.color};
    // A count rather than a flag, so closing an inner bold tag leaves the outer one in force.
    int bold = 0;
    std::string current;
    // Empty text makes no span, so adjacent tags leave nothing behind. Stack depth decides tagged,
    // so a tag that names the base colour still counts.
    auto flush = [&] {
        if (current.empty()) return;
        spans.push_back({current, colors.back(), bold > 0, colors.size() > 1});
        current.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            std::size_t close = text.find('>', i);
            if (close != std::string::npos) {
                std::string tag = text.substr(i + 1, close - i - 1);
                bool known = true;
                Color c;
                if (tag == "b") {
                    flush();
                    ++bold;
                } else if (tag == "/b") {
                    flush();
                    bold = std::max(0, bold - 1);
                } else if (tag == "i" || tag == "/i") {
                    flush();
                } else if (tag.rfind("color=", 0) == 0 && ParseColor(tag.substr(6), c)) {
                    flush();
                    // Alpha is multiplied by the format's alpha only, not by that of an enclosing
                    // colour tag.
                    c.a *= format.color.a;
                    colors.push_back(c);
                } else if (tag == "/color") {
                    flush();
                    if (colors.size() > 1) colors.pop_back();
                } else {
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // After an unknown tag only its '<' is copied and the scan goes on from the next
        // character, so in "<x<b>" the inner bold tag is still found. A '<' with no '>' after it
        // is plain text too.
        current += text[i++];
    }
    flush();
    return spans;
}

float Measure(const std::string& text, const FontFace& face, float fontSize) {
    if (text.empty()) return 0;
    FontCache& fonts = FontCache::Instance();
    // The guess counts bytes: ten ASCII letters at size 40 come to 220, and a character of several
    // bytes counts several times.
    if (!fonts.available()) return 0.55f * fontSize * float(text.size());  // no fonts: a fair guess
    return fonts.Measure(text, StyleFor(face, fontSize)).x;
}

// Returns the line height in x and the step to the next line in y.
Vec2 LineMetrics(const FontFace& face, float fontSize) {
    static std::map<std::tuple<std::string, int, int>, Vec2> cache;
    // Sizes are cached in quarter units, so 40 and 40.1 share key 160 and the metrics measured
    // first.
    int key = int(std::lround(fontSize * 4));
    auto k = std::make_tuple(face.path, face.index, key);
    if (auto it = cache.find(k); it != cache.end()) return it->second;
    FontCache& fonts = FontCache::Instance();
    Vec2 m(1.17f * fontSize, 1.17f * fontSize);
    if (fonts.available()) {
        TextStyle s = StyleFor(face, fontSize);
        float one = fonts.Measure("Ag", s).y;
        // Two lines minus one give the step, including the gap the font puts between lines. It is
        // held to at least half the line height so that lines cannot collapse onto each other.
        float two = fonts.Measure("Ag\nAg", s).y;
        if (one > 0) m = Vec2(one, std::max(two - one, one * 0.5f));
    }
    cache[k] = m;
    return m;
}

// Works in passes: parse into spans, cut these into pieces, place pieces on lines greedily, then
// measure the finished runs again for their final positions and widths.
TextBlock Layout(const std::string& text, const TextFormat& format, float maxWidth) {
    TextBlock block;
    block.fontSize = format.fontSize;
    std::vector<TextSpan> spans = Parse(text, format);
    const FontFace& regular = format.regular;
    auto faceOf = [&](const TextSpan& s) -> const FontFace& { return s.bold ? format.bold : regular; };

    // Pieces: words, runs of spaces and line breaks, each within one span.
    std::vector<Piece> pieces;
    for (const TextSpan& s : spans) {
        std::string cur;
        // The start value matches neither kind, so the first character sets it. "a  b" becomes a
        // word, one piece of two spaces and a word.
        int kind = -1;  // 0 word, 1 space
        auto push = [&] {
            if (!cur.empty()) pieces.push_back({cur, &s, kind == 1, false});
            cur.clear();
        };
        for (char ch : s.text) {
            if (ch == '\n') {
                push();
                pieces.push_back({"", &s, false, true});
                kind = -1;
                continue;
            }
            int k = ch == ' ' ? 1 : 0;
            if (k != kind) push();
            kind = k;
            cur += ch;
        }
        push();
    }

    bool wrap = format.wrap && maxWidth > 0;
    block.lines.emplace_back();
    // Neighbours of the same style are joined into one run and so drawn in one call. The run's
    // width stays 0 here and is filled in by the later pass.
    auto addToLine = [&](TextLine& line, const Piece& p, float w) {
        if (!line.runs.empty() && line.runs.back().color == p.span->color &&
            line.runs.back().bold == p.span->bold && line.runs.back().tagged == p.span->tagged) {
            line.runs.back().text += p.text;
        } else {
            line.runs.push_back({p.text, p.span->color, p.span->bold, p.span->tagged, line.width, 0});
        }
        line.width += w;
    };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        if (p.newline) {
            block.lines.emplace_back();
            continue;
        }
        float w = Measure(p.text, faceOf(*p.span), format.fontSize);
        TextLine& line = block.lines.back();
        // Only a word can start a new line, and only when the line already holds something, so a
        // word wider than the box gets a line to itself and overflows. With maxWidth 100, a word
        // of 60, a space of 10 and a word of 50 make 120, so the second word moves down.
        if (wrap && !p.space && !line.runs.empty() && line.width + w > maxWidth + 0.01f) {
            // Break before this word; trailing spaces of the full line do not count.
            block.lines.emplace_back();
            addToLine(block.lines.back(), p, w);
            continue;
        }
        // While wrapping, spaces right after a line break are dropped; the first line keeps its
        // leading spaces.
        if (p.space && line.runs.empty() && wrap && block.lines.size() > 1)
            continue;  // no leading space after a wrap
        addToLine(line, p, w);
    }
    // Run widths, and line widths without trailing spaces.
    for (TextLine& line : block.lines) {
        float x = 0;
        for (TextRun& r : line.runs) {
            r.x = x;
            // A joined run is measured as a whole, since its width can differ from the sum of its
            // pieces through kerning or rounding.
            r.width = Measure(r.text, r.bold ? format.bold : regular, format.fontSize);
            x += r.width;
        }
        float trailing = 0;
        if (!line.runs.empty()) {
            const TextRun& last = line.runs.back();
            // For a last run "ab  " end is 1, so the two spaces from index 2 are measured and
            // taken off. Alignment and best fit thus see only the visible width.
            std::size_t end = last.text.find_last_not_of(' ');
            if (end == std::string::npos)
                trailing = last.width;
            else if (end + 1 < last.text.size())
                trailing =
                    Measure(last.text.substr(end + 1), last.bold ? format.bold : regular, format.fontSize);
        }
        line.width = std::max(0.0f, x - trailing);
        block.width = std::max(block.width, line.width);
    }
    // The regular face alone sets the line spacing, so bold runs do not shift lines.
    Vec2 metrics = LineMetrics(regular, format.fontSize);
    block.lineHeight = metrics.x;
    block.lineStep = metrics.y * format.lineSpacing;
    // There is at least one line, even for empty text, so the subtraction cannot wrap round. Three
    // lines of height 47 and step 50 make 147.
    block.height = block.lineHeight + block.lineStep * float(block.lines.size() - 1);
    return block;
}

}  // namespace engine::ui::TextLayout
