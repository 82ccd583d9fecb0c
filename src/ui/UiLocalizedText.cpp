/*
 * Remembers the authored text on waking, then looks up the localised one on each enabling.
 */
#include "src/ui/UiLocalizedText.h"

#include "engine/data/FieldCodecs.h"
#include "engine/ui/Text.h"
#include "src/core/Services.h"

void UiLocalizedText::Awake() {
    // Must be read before SetText overwrites it.
    if (auto* text = GetComponent<engine::ui::Text>()) _fallback = text->text();
}

void UiLocalizedText::OnEnable() {
    auto* text = GetComponent<engine::ui::Text>();
    ILocalisationService* loc = Services::Localisation();
    // With an empty Id the text stays untouched.
    if (text && loc && !Id.empty()) text->SetText(loc->GetLocalizedValue(Id, _fallback));
}

void UiLocalizedText::fields(engine::Fields& f) { f("Id", Id); }
