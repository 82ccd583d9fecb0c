// ITextComponent: what the localisation needs from a text on screen: its text, its font and
// whether it is shown. The localised components find it on their own object; any text
// component of the UI toolkit can offer it (TextLabel is the plain one).
#pragma once

#include <string>

#include "src/core/config/FontAsset.h"

class ITextComponent {
public:
    virtual ~ITextComponent() = default;
    virtual const std::string& Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual const FontFace& Font() const = 0;
    virtual void SetFont(const FontFace& font) = 0;
    virtual bool TextEnabled() const = 0;
    /// Shows or hides the text.
    virtual void SetTextEnabled(bool enabled) = 0;
};
