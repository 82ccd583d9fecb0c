// From system locale codes to the languages of the tables, and which of them take the
// Asian font: one mapping for both, so plain Chinese is Chinese for the font and the texts.
#include <gtest/gtest.h>

#include "src/game/localisation/LanguageMapping.h"

namespace {

using Tavro::Localisation::LanguageType;

// The language part decides, and region, encoding and modifier are ignored, as in "de_DE.UTF-8"
// and "fr_CA@euro". Chinese is the exception: Hant, TW and HK give the traditional script,
// anything else here the simplified one. Full language names are accepted in any case.
TEST(LanguageMapping, LocaleCodesMapToTheTablesLanguages) {
    struct Case {
        const char* code;
        LanguageType language;
        // Index of the face within the Asian font: 0 Japanese, 1 Korean, 2 simplified and 3
        // traditional Chinese. A wrong index would draw the text with another language's glyph
        // shapes.
        int cjkFace;  // -1: the European font
    };
    const Case cases[] = {
        {"en", LanguageType::English, -1},
        {"en-GB", LanguageType::English, -1},
        {"de_DE.UTF-8", LanguageType::German, -1},
        {"fr_CA@euro", LanguageType::French, -1},
        {"es-419", LanguageType::Spanish, -1},
        {"pt_BR", LanguageType::Portuguese, -1},
        {"it", LanguageType::Italian, -1},
        {"ru-RU", LanguageType::Russian, -1},
        {"uk_UA", LanguageType::Ukrainian, -1},
        {"tr", LanguageType::Turkish, -1},
        {"ja", LanguageType::Japanese, 0},
        {"ja_JP.UTF-8", LanguageType::Japanese, 0},
        {"ko-KR", LanguageType::Korean, 1},
        {"zh", LanguageType::ChineseSimplified, 2},
        {"zh-CN", LanguageType::ChineseSimplified, 2},
        {"zh-Hans-SG", LanguageType::ChineseSimplified, 2},
        {"zh_TW", LanguageType::ChineseTraditional, 3},
        {"zh-Hant", LanguageType::ChineseTraditional, 3},
        {"zh-HK", LanguageType::ChineseTraditional, 3},
        {"Japanese", LanguageType::Japanese, 0},
        {"chinesetraditional", LanguageType::ChineseTraditional, 3},
        {"nl-NL", LanguageType::Unknown, -1},
        {"C", LanguageType::Unknown, -1},
        {"", LanguageType::Unknown, -1},
        {"Unknown", LanguageType::Unknown, -1},
        {"xx-YY", LanguageType::Unknown, -1},
    };
    for (const Case& c : cases) {
        LanguageType language = Tavro::Localisation::LanguageFromLocale(c.code);
        EXPECT_EQ(language, c.language) << "'" << c.code << "'";
        EXPECT_EQ(Tavro::Localisation::CjkFaceIndex(language), c.cjkFace) << "'" << c.code << "'";
        // Both functions have to agree for each language: a face of 0 or above means Asian.
        // Unknown codes, the empty one included, get Unknown and with it the European font.
        EXPECT_EQ(Tavro::Localisation::IsAsianLanguage(language), c.cjkFace >= 0) << "'" << c.code << "'";
    }
}

}  // namespace
