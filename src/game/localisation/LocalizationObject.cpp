/*
 * Shows a translated text and can show it again in another language. Start, SetValue and
 * SetFormatValue all end in Localize, which remembers the format and values it used; the language
 * event replays them. Awake has to come first, because it finds the text component and saves the
 * authored text.
 */
#include "src/game/localisation/LocalizationObject.h"

#include "engine/data/FieldCodecs.h"
#include "src/core/Debug.h"
#include "src/core/Services.h"
#include "src/game/localisation/LocalisationSingleton.h"

namespace Tavro::Localisation {

void LocalizationObject::Awake() {
    _tmpText = GetComponent<ITextComponent>();
    if (ITextComponent* text = _tmpText.Get()) {
        // Read before Localize first writes to the component; later its text may be a translation
        // and no longer the authored fallback.
        _authoredText = text->Text();
        if (ILocalisationService* service = Services::Localisation()) text->SetFont(service->LabelFont());
    }
    LocalisationSingleton::OnLanguageChanged.Subscribe(this, &LocalizationObject::OnLanguageChanged);
}

void LocalizationObject::OnDestroy() {
    LocalisationSingleton::OnLanguageChanged.Unsubscribe(this, &LocalizationObject::OnLanguageChanged);
}

void LocalizationObject::Start() {
    if (!_textTemplate.empty()) return;  // the screen fills it through SetValue
    if (!Localize("", {})) Debug::Log("Dont have object for localize (" + gameObject().name + ")");
}

void LocalizationObject::SetValue(const std::vector<FormatArg>& values) {
    Localize(_textTemplate, values);
}

void LocalizationObject::SetFormatValue(const std::string& format, const std::vector<FormatArg>& values) {
    Localize(format, values);
}

bool LocalizationObject::Localize(const std::string& format, const std::vector<FormatArg>& values) {
    ITextComponent* target = _tmpText.Get();
    if (!target) return false;
    ILocalisationService* service = Services::Localisation();
    std::string text = service ? service->GetLocalizedValue(Id, _authoredText) : _authoredText;
    if (format.empty()) {
        target->SetText(text);
    } else {
        // The translation takes place 0, so values[0] is reached as {1} in the format.
        std::vector<FormatArg> args;
        args.reserve(values.size() + 1);
        args.emplace_back(text);
        args.insert(args.end(), values.begin(), values.end());
        target->SetText(FormatWith(format, args));
    }
    _shown = true;
    // On a language change the arguments are these very members; assigning a string or vector to
    // itself leaves it unchanged.
    _lastFormat = format;
    _lastValues = values;
    return true;
}

void LocalizationObject::OnLanguageChanged(LanguageType) {
    // Without the flag, a templated label still waiting for its values would show its bare
    // translation, since _lastFormat is empty until then.
    if (_shown) Localize(_lastFormat, _lastValues);
}

}  // namespace Tavro::Localisation

void Tavro::Localisation::LocalizationObject::fields(engine::Fields& f) { f("Id", Id)("_textTemplate", _textTemplate); }
