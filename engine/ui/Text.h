// Text: a string drawn in a font inside the object's rectangle. The font is a file
// (empty: DejaVu Sans, or DejaVu Sans Bold when fontStyle is Bold) with a face index for
// collections; localisation may swap the face for the current language through
// SetFontOverride. Alignment places the block in the box; wrap breaks lines at words;
// bestFit picks the largest size between minSize and maxSize that fits the box; rich
// text understands <b> and <color=#RRGGBB> (see TextLayout.h).
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

enum class FontStyle { Normal, Bold };

class Text final : public Graphic, public ILayoutElement {
public:
    static constexpr const char* TypeName = "Text";
    void fields(engine::Fields& f);
    static void methods(engine::Methods<Text>& m);

    /// Picks the face to use instead of the one a text asks for (e.g. a CJK font for the
    /// current language); null restores the faces as written.
    using FontOverride = std::function<FontFace(const FontFace& requested)>;
    static void SetFontOverride(FontOverride fn);

    const std::string& text() const { return _text; }
    void SetText(const std::string& t) { _text = t; }
    int fontSize() const { return _fontSize; }
    void SetFontSize(int s) { _fontSize = s; }
    FontStyle fontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle s) { _fontStyle = s; }
    void SetFont(const std::string& path, int index = 0) { _font = path, _fontIndex = index; }
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor a) { _alignment = a; }
    void SetWrap(bool w) { _wrap = w; }
    void SetLineSpacing(float s) { _lineSpacing = s; }
    void SetSupportRichText(bool v) { _richText = v; }
    void SetBestFit(bool on, int minSize, int maxSize) {
        _bestFit = on, _minSize = minSize, _maxSize = maxSize;
    }

    /// The faces plain and bold text are drawn in, after the override.
    FontFace RegularFace() const;
    FontFace BoldFace() const;
    /// The layout for the current rectangle (best fit applied), in canvas units.
    const TextBlock& CurrentLayout();
    /// The font size drawn with (best fit's choice, or fontSize).
    float ResolvedFontSize() { return CurrentLayout().fontSize; }
    /// Width and height of the whole text without wrapping, and with wrapping to `width`.
    Vec2 PreferredSize(float width = 0) const;

    void Paint(UiPainter& p) override;
    float LayoutPreferred(int axis) const override;

private:
    TextFormat Format(float size) const;

    std::string _text;
    std::string _font;
    int _fontIndex = 0;
    FontStyle _fontStyle = FontStyle::Normal;
    int _fontSize = 40;
    float _lineSpacing = 1;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _richText = true;
    bool _wrap = true;
    bool _bestFit = false;
    int _minSize = 10;
    int _maxSize = 40;

    // The last layout and what it was made from (compared field by field each frame).
    struct LayoutKey {
        std::string text, face;
        int faceIndex = 0, fontSize = 0, minSize = 0, maxSize = 0;
        float width = 0, height = 0, lineSpacing = 0;
        bool bestFit = false, wrap = false, richText = false, valid = false;
    };
    /// Whether the last layout was made from these inputs; records them when not.
    bool SameLayoutInputs(const FontFace& face, const Rect& box);
    TextBlock _block;
    LayoutKey _blockKey;
};

}  // namespace engine::ui

namespace engine {
template <>
struct EnumNames<ui::FontStyle> {
    static constexpr bool defined = true;
    static constexpr std::pair<ui::FontStyle, const char*> names[] = {{ui::FontStyle::Normal, "Normal"},
                                                                      {ui::FontStyle::Bold, "Bold"}};
};
}  // namespace engine
