// Toggle: the value and its picture.
#include "engine/ui/Toggle.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) {
    // A listener that sets the same value again stops here, so it cannot start an endless round of
    // events.
    if (on == _isOn) return;
    _isOn = on;
    // The picture is updated before the event, so listeners find value and graphic in agreement.
    ShowState();
    _onValueChanged.Invoke(on);
}

// Refreshes the graphic even when the value is unchanged.
void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* g = _graphic.Get()) g->SetEnabled(_isOn);
}

// Checked here because SetIsOn itself also works on a disabled toggle.
void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

}  // namespace engine::ui

void engine::ui::Toggle::fields(engine::Fields& f) {
    Selectable::fields(f);
    f("isOn", _isOn)("graphic", _graphic)("onValueChanged", _onValueChanged);
}

void engine::ui::Toggle::methods(engine::Methods<Toggle>& m) {
    m("SetIsOn", &Toggle::SetIsOn);
    m("SetInteractable", &Toggle::SetInteractable);
}
