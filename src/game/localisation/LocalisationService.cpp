#include "src/game/localisation/LocalisationService.h"

#include "engine/render/UiDrawList.h"
#include "engine/ui/Text.h"
#include "src/core/Debug.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/game/localisation/LanguageMapping.h"
#include "src/game/localisation/LocalisationSingleton.h"
#include "src/platform/device/SystemLanguage.h"
#include "src/platform/publisher/local/OverlayTexts.h"

namespace GameManagement {

using Tavro::Localisation::LocalisationSingleton;

void LocalisationService::Awake() {
    Instance = this;
    Services::Register<ILocalisationService>(this);
    // One mapping decides both the font and the table, so they always agree.
    _systemLanguage = LocalisationSingleton::GetSystemLanguage();
    _isAsianFont = Tavro::Localisation::IsAsianLanguage(_systemLanguage);
    Debug::Log("Localisation: system language " + ::SystemLanguage::Locale() + " -> " +
               Tavro::Localisation::LanguageName(_systemLanguage));
    LocalisationSingleton::SetLanguage(_systemLanguage);
    // Every UI text is drawn in the language's face: Asian scripts are not in the European
    // fonts the screens are authored with (a Japanese caption would show empty boxes).
    if (_isAsianFont) DrawScreenTextsIn(LabelFont());
    // The offline SDK's advert card and rating prompt speak the player's language too.
    engine::Ref<LocalisationService> self(this);
    OverlayTexts::SetSource({[](const std::string& id) { return LocalisationSingleton::GetText(id).value_or(""); },
                             [self]() {
                                 OverlayTexts::Face face;
                                 if (!self) return face;
                                 FontFace f = self->LabelFont();
                                 face.regular = f.file;
                                 face.bold = f.boldFile.empty() ? f.file : f.boldFile;
                                 face.index = f.index;
                                 return face;
                             }});
}

void LocalisationService::OnDestroy() {
    if (Instance.Get() == this) {
        Instance = nullptr;
        OverlayTexts::ClearSource();
    }
    if (_drawsScreenTexts) engine::ui::Text::SetFontOverride(nullptr);
}

void LocalisationService::DrawScreenTextsIn(const FontFace& face) {
    if (face.file.empty()) return;  // no font installed at all: the renderer's default stays
    std::string bold = face.boldFile.empty() ? face.file : face.boldFile;
    engine::ui::Text::SetFontOverride([face, bold](const engine::ui::FontFace& requested) {
        // The screens ask for the default faces; a bold request keeps its weight.
        bool isBold = requested.path == engine::fonts::Bold;
        return engine::ui::FontFace{isBold ? bold : face.file, face.index};
    });
    _drawsScreenTexts = true;
}

std::string LocalisationService::GetLocalizedValue(const std::string& id, const std::string& fallback) {
    std::optional<std::string> text = LocalisationSingleton::GetText(id);
    return text && !text->empty() ? *text : fallback;
}

FontFace LocalisationService::LabelFont() const {
    GameSettings& settings = Configs::Game.Get();
    if (!_isAsianFont) return FontAsset::ResolvePath(settings.EuropeanFont.path());
    FontFace face = FontAsset::ResolvePath(settings.AsianFont.path());
    // The Asian font is one collection with a face per language; a fallback font is not.
    if (face.asset == settings.AsianFont.path())
        face.index = Tavro::Localisation::CjkFaceIndex(_systemLanguage);
    return face;
}

}  // namespace GameManagement
