// TextLayout: turns a text (optionally with rich-text tags) into lines of styled runs for
// a box: word wrap to a width, explicit line breaks, line spacing, and the measures that
// best fit and preferred sizes read. Sizes are canvas units (the font's pixel size is the
// font size in canvas units; drawing scales it to the screen). Measuring goes through the
// renderer's FontCache, so it gives the same answer headless and in the window.
//
// Rich-text tags: <b>...</b> (bold face), <color=#RRGGBB>...</color> (also #RRGGBBAA and
// a few names: white, black, red, green, blue, yellow, orange, grey), <i>...</i> (ignored,
// kept for authors' convenience). A tag that is not understood stays in the text.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

/// A font file and a face in it (collections such as Noto CJK hold several).
struct FontFace {
    std::string path;
    int index = 0;
    friend bool operator==(const FontFace&, const FontFace&) = default;
};

struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    bool tagged = false;  // the colour came from a <color> tag
    float x = 0;          // from the line's left edge
    float width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;
};

struct TextFormat {
    float fontSize = 40;
    FontFace regular;  // the face of plain text
    FontFace bold;     // the face of bold text
    Color color{1, 1, 1, 1};
    float lineSpacing = 1;
    bool richText = true;
    bool wrap = true;
};

struct TextBlock {
    std::vector<TextLine> lines;
    float width = 0;       // widest line
    float height = 0;      // from the first line's top to the last line's bottom
    float lineHeight = 0;  // one line's height
    float lineStep = 0;    // from one line's top to the next
    float fontSize = 0;
};

/// A rich-text span before layout.
struct TextSpan {
    std::string text;
    Color color;
    bool bold = false;
    bool tagged = false;
};

namespace TextLayout {
/// Splits `text` into spans by its tags (one span of plain text when richText is off).
std::vector<TextSpan> Parse(const std::string& text, const TextFormat& format);
/// Lays the text out for a box `maxWidth` wide (wrapping only when format.wrap is set and
/// maxWidth > 0).
TextBlock Layout(const std::string& text, const TextFormat& format, float maxWidth);
/// Width of one piece of text in one face at one size.
float Measure(const std::string& text, const FontFace& face, float fontSize);
/// Height of a line and the step between lines of a face at a size.
Vec2 LineMetrics(const FontFace& face, float fontSize);
}  // namespace TextLayout

}  // namespace engine::ui
