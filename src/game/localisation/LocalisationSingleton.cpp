/*
 * Holds one shared record of the current language, its tables and its font behind static
 * functions. A change of language settles the table, then the font, and raises the event last, so
 * a subscriber that asks for texts in its handler already gets the new ones. A lookup tries the
 * current table, then the English one, and leaves any further fallback to the caller.
 */
#include "src/game/localisation/LocalisationSingleton.h"

#include "engine/data/Assets.h"
#include "src/core/Debug.h"
#include "src/game/localisation/LanguageMapping.h"
#include "src/game/localisation/LocalisationConstants.h"
#include "src/platform/device/SystemLanguage.h"

namespace Tavro::Localisation {

engine::Event<LanguageType> LocalisationSingleton::OnLanguageChanged;

namespace {

struct State {
    LanguageType language = LanguageType::English;
    FontFace font;
    // The font list and the English table are kept from one language change to the next; dataAsset
    // may point to the same table as englishAsset.
    std::shared_ptr<FontsAsset> fontsAsset;
    std::shared_ptr<DataAsset> dataAsset;
    std::shared_ptr<DataAsset> englishAsset;
    std::string requested;
};

State& S() {
    static State s;
    return s;
}

/// The table at `path`, or null (logged) when there is no such file.
std::shared_ptr<DataAsset> LoadTable(const std::string& path) {
    // Exists is asked for the file name with its extension, LoadData for the resource name without
    // it.
    if (!engine::Assets::Exists(path + ".json")) return nullptr;
    return engine::Assets::LoadData<DataAsset>(path);
}

}  // namespace

LanguageType LocalisationSingleton::Language() {
    return S().language;
}

const FontFace& LocalisationSingleton::Font() {
    return S().font;
}

LanguageType LocalisationSingleton::GetSystemLanguage() {
    return LanguageFromLocale(SystemLanguage::Locale());
}

bool LocalisationSingleton::SetLanguage(LanguageType type) {
    return ChangeLanguage(type);
}

std::string LocalisationSingleton::DataPath(LanguageType type) {
    return std::string(LocalisationConstants::RESOURCES_DATA_PATH) + LanguageName(type);
}

const std::string& LocalisationSingleton::RequestedData() {
    return S().requested;
}

bool LocalisationSingleton::ChangeLanguage(LanguageType type) {
    State& s = S();
    if (!s.fontsAsset) {
        std::string fonts =
            std::string(LocalisationConstants::RESOURCES_ROOT_PATH) + LocalisationConstants::FONTS_ASSET;
        s.fontsAsset = engine::Assets::LoadData<FontsAsset>(fonts);
    }
    s.dataAsset.reset();
    s.requested = DataPath(type);
    s.dataAsset = LoadTable(s.requested);
    if (!s.englishAsset) s.englishAsset = LoadTable(DataPath(LanguageType::English));
    if (!s.dataAsset) {
        Debug::Log("Localisation: no texts for " + std::string(LanguageName(type)) + ", showing English");
        // This can still be null when the English table is missing too; GetText then finds
        // nothing.
        s.dataAsset = s.englishAsset;
    }
    // The requested language is recorded even when English texts stand in, so the font below
    // follows the language and not the table.
    s.language = type;
    // Points into fontsAsset, which the record keeps alive. The first override for the language
    // wins; without one the default stays.
    const engine::AssetRef<FontAsset>* font = &s.fontsAsset->DefaultAsset;
    for (const FontOverride& o : s.fontsAsset->Overrides)
        if (o.Language == type) {
            font = &o.Asset;
            break;
        }
    s.font = FontAsset::ResolvePath(font->path());
    OnLanguageChanged.Raise(type);
    return true;
}

std::optional<std::string> LocalisationSingleton::GetText(const std::string& id) {
    State& s = S();
    if (!s.dataAsset) return std::nullopt;
    // An entry with an empty text counts as found, so the English table is not asked.
    if (const std::string* text = s.dataAsset->Find(id)) return *text;
    // When English stands in, both pointers are equal and a second search of the same table is
    // skipped.
    if (s.englishAsset && s.englishAsset != s.dataAsset)
        if (const std::string* text = s.englishAsset->Find(id)) return *text;
    return std::nullopt;
}

void LocalisationSingleton::Reset() {
    // Subscribers of OnLanguageChanged stay subscribed and are not told, as the event lives
    // outside this record.
    S() = State{};
}

}  // namespace Tavro::Localisation
