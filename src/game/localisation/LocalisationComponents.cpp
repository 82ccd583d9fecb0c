/*
 * Keeps texts on screen in step with the current language. The base component looks up its id and
 * text component in Awake, fetches the text when enabled or when the language changes, and leaves
 * showing it to the subclass through Active and TextChanged. LocalisationTextMeshFont does not use
 * that base: it has its own subscription and sets only the font. Texts and fonts both come from
 * LocalisationSingleton.
 */
#include "src/game/localisation/LocalisationComponents.h"

#include "engine/data/FieldCodecs.h"
#include "src/core/Format.h"
#include "src/game/localisation/LocalisationSingleton.h"

namespace Tavro::Localisation {

// ---- BaseLocalisationComponent ----------------------------------------------------------

void BaseLocalisationComponent::Awake() {
    _localisationId = GetComponent<LocalisationId>();
    _textMesh = GetComponent<ITextComponent>();
    // The subscription lasts from Awake to OnDestroy whatever the enabled state, so a disabled
    // component follows language changes too.
    LocalisationSingleton::OnLanguageChanged.Subscribe(this, &BaseLocalisationComponent::OnLanguageChanged);
}

void BaseLocalisationComponent::OnDestroy() {
    LocalisationSingleton::OnLanguageChanged.Unsubscribe(this, &BaseLocalisationComponent::OnLanguageChanged);
}

void BaseLocalisationComponent::Fetch() {
    // Without an id component the text is empty, and UpdateText then changes nothing.
    _text = _localisationId ? LocalisationSingleton::GetText(_localisationId->Id) : std::nullopt;
}

void BaseLocalisationComponent::OnEnable() {
    _state = true;
    // Fetched before Active, which shows _text at once.
    Fetch();
    Active(true);
}

void BaseLocalisationComponent::OnDisable() {
    _state = false;
    Active(false);
}

void BaseLocalisationComponent::OnLanguageChanged(LanguageType) {
    Fetch();
    TextChanged();
}

// ---- LocalisationTextMesh ---------------------------------------------------------------

void LocalisationTextMesh::Active(bool state) {
    if (ITextComponent* t = Target()) t->SetTextEnabled(state);
    if (state) UpdateText();
}

void LocalisationTextMesh::UpdateText() {
    ITextComponent* t = Target();
    if (!t || !_text) return;  // no text for the id: the component stays as it was
    t->SetText(*_text);
    t->SetFont(LocalisationSingleton::Font());
}

// ---- LocalisationTextMeshValue ----------------------------------------------------------

void LocalisationTextMeshValue::Active(bool state) {
    if (ITextComponent* t = Target()) t->SetTextEnabled(state);
    if (state) UpdateText();
}

void LocalisationTextMeshValue::SetValue(const std::string& value) {
    // Stored even when there is no text yet, so a later language change or enable can still show
    // it.
    _value = value;
    UpdateText();
}

void LocalisationTextMeshValue::UpdateText() {
    ITextComponent* t = Target();
    if (!t || !_text) return;
    // With the text "LEVEL {0}" and the value "7" this shows "LEVEL 7".
    t->SetText(Format(*_text, _value));  // a broken template is shown as written
    t->SetFont(LocalisationSingleton::Font());
}

// ---- LocalisationTextMeshFont -----------------------------------------------------------

void LocalisationTextMeshFont::Awake() {
    _textMesh = GetComponent<ITextComponent>();
    LocalisationSingleton::OnLanguageChanged.Subscribe(this, &LocalisationTextMeshFont::OnLanguageChanged);
}

void LocalisationTextMeshFont::OnDestroy() {
    LocalisationSingleton::OnLanguageChanged.Unsubscribe(this, &LocalisationTextMeshFont::OnLanguageChanged);
}

void LocalisationTextMeshFont::OnEnable() {
    if (ITextComponent* t = _textMesh.Get()) t->SetTextEnabled(true);
    ApplyFont();
}

void LocalisationTextMeshFont::OnDisable() {
    if (ITextComponent* t = _textMesh.Get()) t->SetTextEnabled(false);
}

void LocalisationTextMeshFont::OnLanguageChanged(LanguageType) {
    ApplyFont();
}

void LocalisationTextMeshFont::ApplyFont() {
    const FontFace& font = LocalisationSingleton::Font();
    // A font without an asset is skipped, so the text keeps the face it has.
    if (ITextComponent* t = _textMesh.Get(); t && !font.asset.empty()) t->SetFont(font);
}

}  // namespace Tavro::Localisation

void Tavro::Localisation::LocalisationId::fields(engine::Fields& f) { f("Id", Id); }

// The value is a stored field, so a scene can supply one that is shown before any SetValue call.
void Tavro::Localisation::LocalisationTextMeshValue::fields(engine::Fields& f) { f("_value", _value); }
