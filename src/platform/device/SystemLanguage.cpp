/*
 * Answers with the override string when it is set, otherwise with the first entry of SDL's
 * preferred locales.
 */
#include "src/platform/device/SystemLanguage.h"

#include <SDL.h>

namespace {
std::string& OverrideCode() {
    static std::string code;
    return code;
}
}  // namespace

std::string SystemLanguage::Locale() {
    if (!OverrideCode().empty()) return OverrideCode();
    std::string code;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {  // no SDL_Init needed
        if (locales[0].language) {
            code = locales[0].language;
            // "ja" with country "JP" gives "ja-JP"; without a country the code stays "ja".
            if (locales[0].country) code += std::string("-") + locales[0].country;
        }
        // The caller owns the list, and its strings are copied before it is freed.
        SDL_free(locales);
    }
    return code;
}

void SystemLanguage::SetOverride(std::string code) {
    OverrideCode() = std::move(code);
}

const std::string& SystemLanguage::Override() {
    return OverrideCode();
}
