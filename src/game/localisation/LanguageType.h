// The languages of the localisation tables. A table is found by the language's name
// ("Tavro/Localisation/Data/Japanese").
#pragma once

#include <utility>

#include "engine/data/FieldsFwd.h"

namespace Tavro::Localisation {

// Gives each language a fixed number and one spelling of its name, joined by the names table at
// the end. LanguageName reads that table from value to name, and LanguageFromLocale reads it from
// name to value, ignoring case. A new language therefore needs an entry in both the enum and the
// table. The spelling also has to match the language's data file, since tables are found by name.
enum class LanguageType {
    English = 0,
    French = 1,
    Japanese = 2,
    Korean = 3,
    ChineseSimplified = 4,
    ChineseTraditional = 5,
    German = 6,
    Portuguese = 7,
    Spanish = 8,
    Turkish = 9,
    Russian = 10,
    Italian = 11,
    Ukrainian = 12,
    Unknown = 13,
};

/// The name of a language ("Japanese"); "Unknown" for a value outside the list.
const char* LanguageName(LanguageType language);

}  // namespace Tavro::Localisation

// Written outside the Tavro namespace because it specialises an engine template. It has to be
// visible before the first use of EnumNames for this enum, which keeping it beside the enum
// ensures.
template <>
struct engine::EnumNames<Tavro::Localisation::LanguageType> {
    using L = Tavro::Localisation::LanguageType;
    static constexpr bool defined = true;
    // A value left out here is reported as "Unknown" by LanguageName.
    static constexpr std::pair<L, const char*> names[] = {{L::English, "English"},
                                                          {L::French, "French"},
                                                          {L::Japanese, "Japanese"},
                                                          {L::Korean, "Korean"},
                                                          {L::ChineseSimplified, "ChineseSimplified"},
                                                          {L::ChineseTraditional, "ChineseTraditional"},
                                                          {L::German, "German"},
                                                          {L::Portuguese, "Portuguese"},
                                                          {L::Spanish, "Spanish"},
                                                          {L::Turkish, "Turkish"},
                                                          {L::Russian, "Russian"},
                                                          {L::Italian, "Italian"},
                                                          {L::Ukrainian, "Ukrainian"},
                                                          {L::Unknown, "Unknown"}};
};
