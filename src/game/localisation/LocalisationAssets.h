// The localisation data assets, stored as JSON under assets/Tavro/Localisation/:
//   Data/<Language>.json      {"LocalisationData": [{"Id": "no_thanks", "Content": "NO THANKS"}]}
//   Localisation Fonts.json   {"DefaultAsset": "fonts/DejaVuSans.json",
//                              "Overrides": [{"Language": "Japanese", "Asset": "fonts/NotoSansCJK-JP.json"}]}
//   Localisation Ids.json     {"Ids": ["level_caption", ...]}   (every id the tables use)
#pragma once

#include <string>
#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/data/FieldsFwd.h"
#include "src/core/config/FontAsset.h"
#include "src/game/localisation/LanguageType.h"

namespace Tavro::Localisation {

/// One text of a table.
struct LocalisationData {
    std::string Id;
    std::string Content;
    void fields(engine::Fields& f);
};

/// The texts of one language.
struct DataAsset {
    // The member keeps the stored name; the type is named in full, because an unqualified
    // name here would change meaning once the member of the same name is declared.
    std::vector<Tavro::Localisation::LocalisationData> LocalisationData;
    void fields(engine::Fields& f);
    /// The content of the first entry with that id; null when there is none.
    const std::string* Find(const std::string& id) const {
        for (const auto& entry : LocalisationData)
            if (entry.Id == id) return &entry.Content;
        return nullptr;
    }
};

/// The font of a language that does not use the default one.
struct FontOverride {
    LanguageType Language = LanguageType::English;
    engine::AssetRef<FontAsset> Asset;
    void fields(engine::Fields& f);
};

/// The fonts of the languages.
struct FontsAsset {
    engine::AssetRef<FontAsset> DefaultAsset;
    std::vector<FontOverride> Overrides;
    void fields(engine::Fields& f);
};

/// Every text id, for the authoring tools and the completeness test.
struct IdsAsset {
    std::vector<std::string> Ids;
    void fields(engine::Fields& f);
    /// A copy of the ids.
    std::vector<std::string> GetIds() const { return Ids; }
    /// Index of the first equal id; -1 when there is none.
    int GetIndexById(const std::string& id) const {
        for (std::size_t i = 0; i < Ids.size(); ++i)
            if (Ids[i] == id) return int(i);
        return -1;
    }
};

}  // namespace Tavro::Localisation
