// LocalisationService: the texts of the screens' labels. A label asks for the text of its
// id and gives its own authored text as the fallback. The translations are the
// localisation tables of the current language (the offline stand-in for the publisher's
// translation tables). When created, the service reads the system language (or --lang),
// decides whether labels need the Asian font, and sets the localisation library to that
// language, so every label and localised text starts in it. For Chinese, Japanese and
// Korean it also draws every text of the screens (translated or set by code) in the Asian
// font's face for the language, bold texts in its bold file, until it is destroyed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/core/services/ILocalisationService.h"
#include "src/game/localisation/LanguageType.h"

namespace GameManagement {

class LocalisationService final : public engine::Component, public ILocalisationService {
public:
    static constexpr const char* TypeName = "LocalisationService";
    static inline engine::Ref<LocalisationService> Instance;

    /// The current table's text of `id`; `fallback` when there is none or it is empty.
    std::string GetLocalizedValue(const std::string& id, const std::string& fallback) override;
    bool IsAsianFont() const override { return _isAsianFont; }
    /// GameSettings.AsianFont (with the collection face of the language) or EuropeanFont.
    FontFace LabelFont() const override;
    /// The system language found when the service was created.
    Tavro::Localisation::LanguageType SystemLanguage() const { return _systemLanguage; }

private:
    void Awake() override;
    void OnDestroy() override;

    void DrawScreenTextsIn(const FontFace& face);

    bool _isAsianFont = false;
    bool _drawsScreenTexts = false;
    Tavro::Localisation::LanguageType _systemLanguage = Tavro::Localisation::LanguageType::English;
};

}  // namespace GameManagement
