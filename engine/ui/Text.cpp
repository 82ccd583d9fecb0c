// Text: faces, best fit and drawing line by line.
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"
#include "engine/render/UiDrawList.h"

namespace engine::ui {

namespace {
// A static inside a function is built on first use, so the override can be set or read during
// start-up whatever order other statics are built in.
Text::FontOverride& Override() {
    static Text::FontOverride fn;
    return fn;
}
FontFace Apply(const FontFace& f) {
    return Override() ? Override()(f) : f;
}
}  // namespace

// Texts need no notice of a change: CurrentLayout compares the regular face after the override, so
// a different one leads to a new layout at the next paint.
void Text::SetFontOverride(FontOverride fn) {
    Override() = std::move(fn);
}

FontFace Text::RegularFace() const {
    if (!_font.empty()) return Apply({_font, _fontIndex});
    return Apply({_fontStyle == FontStyle::Bold ? fonts::Bold : fonts::Regular, 0});
}

// A text with its own font file uses that one face for both, so bold runs then look like plain
// ones.
FontFace Text::BoldFace() const {
    if (!_font.empty()) return Apply({_font, _fontIndex});
    return Apply({fonts::Bold, 0});
}

// The colour is left at the format's default white. Paint puts in the real one, so a colour change
// or fade needs no new layout.
TextFormat Text::Format(float size) const {
    TextFormat f;
    f.fontSize = size;
    f.regular = RegularFace();
    f.bold = BoldFace();
    f.lineSpacing = _lineSpacing;
    f.richText = _richText;
    f.wrap = _wrap;
    return f;
}

// On a mismatch the key is overwritten at once, so a caller that gets false must rebuild _block
// before returning, or the next call would accept a stale layout. Alignment and colour are not in
// the key because only Paint uses them.
bool Text::SameLayoutInputs(const FontFace& face, const Rect& box) {
    LayoutKey& k = _blockKey;
    // Best fit's range only matters while best fit is on.
    int minSize = _bestFit ? _minSize : 0, maxSize = _bestFit ? _maxSize : 0;
    if (k.valid && k.text == _text && k.face == face.path && k.faceIndex == face.index &&
        k.fontSize == _fontSize && k.width == box.width && k.height == box.height &&
        k.lineSpacing == _lineSpacing && k.bestFit == _bestFit && k.minSize == minSize && k.maxSize == maxSize &&
        k.wrap == _wrap && k.richText == _richText)
        return true;
    k.text = _text;
    k.face = face.path;
    k.faceIndex = face.index;
    k.fontSize = _fontSize;
    k.width = box.width;
    k.height = box.height;
    k.lineSpacing = _lineSpacing;
    k.bestFit = _bestFit;
    k.minSize = minSize;
    k.maxSize = maxSize;
    k.wrap = _wrap;
    k.richText = _richText;
    k.valid = true;
    return false;
}

// The result refers to _block, so its contents change when a later call lays the text out again.
const TextBlock& Text::CurrentLayout() {
    RectTransform* rt = rectTransform();
    Rect box = rt ? rt->rect() : Rect{};
    if (SameLayoutInputs(RegularFace(), box)) return _block;
    if (!_bestFit) {
        _block = TextLayout::Layout(_text, Format(float(_fontSize)), box.width);
        return _block;
    }
    // The largest whole size that fits, found by halving the range.
    int lo = std::max(1, _minSize), hi = std::max(lo, _maxSize);
    auto fits = [&](int size, TextBlock& out) {
        out = TextLayout::Layout(_text, Format(float(size)), box.width);
        // The small margin absorbs float rounding. Width is tested even with wrap on, because a
        // single word wider than the box is not split and must shrink the text instead.
        return out.width <= box.width + 0.01f && out.height <= box.height + 0.01f;
    };
    TextBlock best;
    if (!fits(lo, best)) {
        _block = best;  // even the smallest does not fit: it overflows at the smallest size
        return _block;
    }
    // At each turn best holds the layout for lo, which fits, and sizes above hi are ruled out.
    // Rounding mid up is what ends the loop: with lo 10 and hi 11 it tries 11, while rounding down
    // would try 10 forever. From 10 to 40 the first try is 25; if that fits the next is 33,
    // otherwise 17.
    while (lo < hi) {
        int mid = (lo + hi + 1) / 2;
        TextBlock b;
        if (fits(mid, b)) {
            lo = mid;
            best = std::move(b);
        } else {
            hi = mid - 1;
        }
    }
    _block = std::move(best);
    return _block;
}

// Measures at fontSize even when best fit is on, and leaves the cached layout alone.
Vec2 Text::PreferredSize(float width) const {
    TextBlock b = TextLayout::Layout(_text, Format(float(_fontSize)), width);
    return {b.width, b.height};
}

// The height depends on the width the rectangle has now, so the width has to be settled before
// axis 1 is asked for.
float Text::LayoutPreferred(int axis) const {
    if (axis == 0) return PreferredSize(0).x;
    RectTransform* rt = rectTransform();
    return PreferredSize(rt ? rt->rect().width : 0).y;
}

void Text::Paint(UiPainter& p) {
    RectTransform* rt = rectTransform();
    if (!rt || _text.empty()) return;
    Color base = DrawColor(p);
    if (base.a <= 0) return;
    const TextBlock& block = CurrentLayout();
    Rect box = rt->rect();
    // 0 means left or bottom and 1 right or top. With a box 100 high, a block 40 high and align.y
    // 0.5, the block's top lies 30 below the box's top.
    Vec2 align = AnchorFraction(_alignment);
    float scale = UiPainter::Scale(*rt);
    // Block top in local units; lines go down from it.
    float top = box.y + box.height - (box.height - block.height) * (1 - align.y);
    TextStyle style;
    // Layout is in canvas units, so the size is scaled here for the screen.
    style.size = block.fontSize * scale;
    style.alignX = 0;
    style.alignY = 1;
    FontFace regular = RegularFace(), bold = BoldFace();
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        const TextLine& line = block.lines[i];
        // Each line is aligned by its own width, so centred text is centred line by line.
        float left = box.x + (box.width - line.width) * align.x;
        float lineTop = top - block.lineStep * float(i);
        // While the painter has a colour override, tagged runs give up their own colour as well,
        // so the whole text is drawn in one.
        for (const TextRun& run : line.runs) {
            const FontFace& face = run.bold ? bold : regular;
            style.font = face.path;
            style.fontIndex = face.index;
            // A tagged run takes its tag's colour (faded like the rest); others the text's.
            style.color = run.tagged && !p.colorOverride
                              ? Color(run.color.r, run.color.g, run.color.b, run.color.a * base.a)
                              : base;
            // Whole pixel positions keep the glyphs sharp.
            Vec2 at = p.ToScreen(*rt, {left + run.x, lineTop});
            p.list.Text({std::round(at.x), std::round(at.y)}, run.text, style);
        }
    }
}

}  // namespace engine::ui

void engine::ui::Text::fields(engine::Fields& f) {
    Graphic::fields(f);
    f("text", _text)("font", _font)("fontIndex", _fontIndex)("fontStyle", _fontStyle);
    f("fontSize", _fontSize)("lineSpacing", _lineSpacing)("alignment", _alignment);
    f("supportRichText", _richText)("wrap", _wrap)("bestFit", _bestFit)("minSize", _minSize)("maxSize",
                                                                                             _maxSize);
}

void engine::ui::Text::methods(engine::Methods<Text>& m) { m("SetText", &Text::SetText); }
