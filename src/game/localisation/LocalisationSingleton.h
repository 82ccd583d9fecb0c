// LocalisationSingleton: the current language of the localisation library, its table of
// texts and its font. ChangeLanguage loads the table named after the language from
// "Tavro/Localisation/Data/" (English when the language has none, e.g. Unknown) and picks
// the language's font from "Tavro/Localisation/Localisation Fonts", then tells the
// localised components through OnLanguageChanged. GetText falls back to the English
// table for an id the language's table lacks.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "src/core/config/FontAsset.h"
#include "src/game/localisation/LanguageType.h"
#include "src/game/localisation/LocalisationAssets.h"

namespace Tavro::Localisation {

class LocalisationSingleton {
public:
    /// The language last set (English before any).
    static LanguageType Language();
    /// The font of the current language (the default face before any language is set).
    static const FontFace& Font();
    /// The system's language (or the --lang override), mapped to the tables' languages.
    static LanguageType GetSystemLanguage();
    /// ChangeLanguage(type); returns true.
    static bool SetLanguage(LanguageType type);
    /// Loads the language's table and font and raises OnLanguageChanged; returns true.
    static bool ChangeLanguage(LanguageType type);
    /// The text of `id` in the current table (or the English one); none when no table is
    /// loaded or no entry has that id.
    static std::optional<std::string> GetText(const std::string& id);
    /// The resource name of a language's table ("Tavro/Localisation/Data/Japanese").
    static std::string DataPath(LanguageType type);
    /// The table last requested (its resource name), even when it had to fall back.
    static const std::string& RequestedData();
    /// Forgets the language, tables and fonts (tests, a new assets folder).
    static void Reset();

    static engine::Event<LanguageType> OnLanguageChanged;
};

}  // namespace Tavro::Localisation
