// TextLabel: a text of a screen: the string shown and the font it is drawn with. It keeps
// what the localisation sets; the UI toolkit draws it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/data/FieldsFwd.h"
#include "src/game/localisation/ITextComponent.h"

class TextLabel final : public engine::Component, public ITextComponent {
public:
    static constexpr const char* TypeName = "TextLabel";
    void fields(engine::Fields& f);

    const std::string& Text() const override { return _text; }
    void SetText(const std::string& text) override { _text = text; }
    const FontFace& Font() const override { return _font; }
    void SetFont(const FontFace& font) override { _font = font; }
    bool TextEnabled() const override { return enabled(); }
    void SetTextEnabled(bool value) override { SetEnabled(value); }

private:
    std::string _text;
    FontFace _font;
};
