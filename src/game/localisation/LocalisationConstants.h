// Resource names of the localisation data: one table of texts per language under the data
// path (named after the language), and the fonts table.
#pragma once

namespace Tavro::Localisation {

struct LocalisationConstants {
    static constexpr const char* RESOURCES_ROOT_PATH = "Tavro/Localisation/";
    static constexpr const char* RESOURCES_DATA_PATH = "Tavro/Localisation/Data/";
    static constexpr const char* IDS_ASSET = "Localisation Ids";
    static constexpr const char* FONTS_ASSET = "Localisation Fonts";
};

}  // namespace Tavro::Localisation
