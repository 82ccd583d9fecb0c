// Translated texts.
#pragma once

#include <string>

class ILocalisationService {
public:
    virtual ~ILocalisationService() = default;
    /// The translation of `id`, or `fallback` when there is none.
    virtual std::string GetLocalizedValue(const std::string& id, const std::string& fallback) = 0;
    virtual bool IsAsianFont() const = 0;
};
