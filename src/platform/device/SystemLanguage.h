// SystemLanguage: the language the player's system prefers, as a locale code ("ja-JP",
// "de", "zh-Hant-TW"), read through SDL's preferred-locales query (the desktop's LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG), or the code given with --lang. No SDL type leaves the
// .cpp file.
#pragma once

#include <string>

class SystemLanguage {
public:
    /// The override when one is set, else the system's first preferred locale; "" when
    /// the system names none.
    static std::string Locale();
    /// Makes Locale() return `code` (--lang); an empty code goes back to the system's.
    static void SetOverride(std::string code);
    static const std::string& Override();
};
