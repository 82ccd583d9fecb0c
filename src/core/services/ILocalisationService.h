// Translated texts of the screens' labels, and the font they are drawn with.
#pragma once

#include <string>

#include "src/core/config/FontAsset.h"

class ILocalisationService {
public:
    virtual ~ILocalisationService() = default;
    /// The translation of `id`, or `fallback` when there is none.
    virtual std::string GetLocalizedValue(const std::string& id, const std::string& fallback) = 0;
    /// True when the system language is Chinese, Japanese or Korean (set at creation).
    virtual bool IsAsianFont() const = 0;
    /// The font of localised labels: the Asian one (its face for the language) or the
    /// European one.
    virtual FontFace LabelFont() const = 0;
};
