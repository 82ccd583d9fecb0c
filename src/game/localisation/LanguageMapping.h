// LanguageMapping: from a system locale code to a language of the tables, and which
// languages need the Asian (CJK) font. One function decides both, so the font and the
// table always agree: plain Chinese ("zh") is Simplified Chinese for the font and for the
// texts alike.
#pragma once

#include <string_view>

#include "src/game/localisation/LanguageType.h"

namespace Tavro::Localisation {

/// The language of a locale code: "ja", "ja_JP.UTF-8", "pt-BR", "zh-Hant-TW", "zh_TW", or a
/// language name ("Japanese"); Unknown for any other language (Dutch, "C", "").
LanguageType LanguageFromLocale(std::string_view code);
/// Chinese (either script), Japanese and Korean.
bool IsAsianLanguage(LanguageType language);
/// The face of the Noto CJK collection drawn for a language: 0 Japanese, 1 Korean,
/// 2 Simplified Chinese, 3 Traditional Chinese; -1 for the others.
int CjkFaceIndex(LanguageType language);

}  // namespace Tavro::Localisation
