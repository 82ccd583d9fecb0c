/*
 * Turns locale codes and language names into a LanguageType, and languages into faces of the CJK
 * font. LanguageFromLocale tries the whole text as a language name, then its first part as a code;
 * for Chinese the later parts decide the script. IsAsianLanguage rests on CjkFaceIndex, so a
 * language counts as Asian exactly when it has a face.
 */
#include "src/game/localisation/LanguageMapping.h"

#include <cctype>
#include <string>
#include <vector>

namespace Tavro::Localisation {

const char* LanguageName(LanguageType language) {
    for (auto& [value, name] : engine::EnumNames<LanguageType>::names)
        if (value == language) return name;
    return "Unknown";
}

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters: tolower is undefined for negative char values other than EOF.
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

/// "zh_Hant_TW.UTF-8@x" -> {"zh", "hant", "tw"}.
std::vector<std::string> Parts(std::string_view code) {
    std::string s = Lower(code);
    // Cut before splitting: otherwise "zh_TW.UTF-8" would give the part "tw.utf", which matches no
    // region.
    if (auto cut = s.find_first_of(".@"); cut != std::string::npos) s.resize(cut);
    std::vector<std::string> parts;
    std::string part;
    for (char c : s) {
        if (c == '_' || c == '-') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    // The last part is added even when empty, so the result has at least one element and parts[0]
    // is valid for "".
    parts.push_back(part);
    return parts;
}

LanguageType Chinese(const std::vector<std::string>& parts) {
    // The first part that matches wins, so "zh-Hans-HK" is Simplified although "hk" alone means
    // Traditional.
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string& p = parts[i];
        if (p == "hant" || p == "tw" || p == "hk" || p == "mo") return LanguageType::ChineseTraditional;
        if (p == "hans" || p == "cn" || p == "sg") return LanguageType::ChineseSimplified;
    }
    return LanguageType::ChineseSimplified;  // plain Chinese: the script most readers use
}

}  // namespace

LanguageType LanguageFromLocale(std::string_view code) {
    // Full names need this step: "Japanese" is not in the code table below, which holds only "ja".
    for (auto& [value, name] : engine::EnumNames<LanguageType>::names)
        if (Lower(code) == Lower(name) && value != LanguageType::Unknown) return value;
    std::vector<std::string> parts = Parts(code);
    const std::string& lang = parts[0];
    struct Entry {
        const char* code;
        LanguageType language;
    };
    static constexpr Entry kCodes[] = {
        {"en", LanguageType::English}, {"fr", LanguageType::French},    {"ja", LanguageType::Japanese},
        {"ko", LanguageType::Korean},  {"de", LanguageType::German},    {"pt", LanguageType::Portuguese},
        {"es", LanguageType::Spanish}, {"tr", LanguageType::Turkish},   {"ru", LanguageType::Russian},
        {"it", LanguageType::Italian}, {"uk", LanguageType::Ukrainian},
    };
    // Only the first part is compared, so "pt-BR" and "pt_PT" both give Portuguese.
    for (const Entry& e : kCodes)
        if (lang == e.code) return e.language;
    if (lang == "zh" || lang == "chinese") return Chinese(parts);
    return LanguageType::Unknown;
}

bool IsAsianLanguage(LanguageType language) {
    return CjkFaceIndex(language) >= 0;
}

int CjkFaceIndex(LanguageType language) {
    switch (language) {
        case LanguageType::Japanese:
            return 0;
        case LanguageType::Korean:
            return 1;
        case LanguageType::ChineseSimplified:
            return 2;
        case LanguageType::ChineseTraditional:
            return 3;
        default:
            return -1;
    }
}

}  // namespace Tavro::Localisation
