/*
 * Pointer and code clicks both go through Press, which raises the event at once or leaves it to
 * DeliverLater, with `_clicked` allowing one pending click at a time.
 */
#include "src/scene/KButton.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"

namespace Tavro::UI::Components {

void KButton::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (ClickDelayInS <= 0) {
        _onClick.Invoke();
        return;
    }
    if (_clicked) return;
    _clicked = true;
    StartRoutine(DeliverLater());
}

void KButton::OnPointerClick(engine::ui::PointerEventData&) {
    Press();
}

void KButton::OnDisable() {
    Selectable::OnDisable();
    // Without this reset the button would ignore delayed clicks after being switched on again.
    _clicked = false;
    StopAllRoutines();
}

engine::Routine KButton::DeliverLater() {
    co_await engine::RealSeconds(ClickDelayInS);
    if (!_clicked) co_return;
    // Cleared before the event is raised, so a listener can press again.
    _clicked = false;
    _onClick.Invoke();
}

}  // namespace Tavro::UI::Components

void Tavro::UI::Components::KButton::fields(engine::Fields& f) {
    Selectable::fields(f);
    f("onClick", _onClick)("ClickDelayInS", ClickDelayInS);
}

void Tavro::UI::Components::KButton::methods(engine::Methods<KButton>& m) { m("Press", &KButton::Press); }
