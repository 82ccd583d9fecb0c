// Button: clicks.
#include "engine/ui/Button.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"

namespace engine::ui {

// Pointer clicks and calls from code both pass through here, so the same checks hold for either.
void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    _onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

}  // namespace engine::ui

void engine::ui::Button::fields(engine::Fields& f) {
    // The base class's fields are listed first, then onClick is added.
    Selectable::fields(f);
    f("onClick", _onClick);
}

void engine::ui::Button::methods(engine::Methods<Button>& m) {
    m("SetInteractable", &Button::SetInteractable);
    m("Press", &Button::Press);
}
