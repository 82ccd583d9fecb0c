// Selectable: pointer state, the tint and its fade.
#include "engine/ui/Selectable.h"

#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

// Asks the canvas groups on every call, so a change there shows in the next LateUpdate without a
// notification.
bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(gameObject());
}

// The order matters: Disabled beats any pointer state. Pressed needs the pointer inside as well,
// so sliding off a held control shows Normal and sliding back shows Pressed again.
SelectionState Selectable::currentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown && _pointerInside) return SelectionState::Pressed;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::TargetTint() const {
    // White leaves the graphic's own colour as it is.
    if (_transition != Transition::ColorTint) return Color(1, 1, 1, 1);
    Color c;
    switch (currentState()) {
        case SelectionState::Normal:
            c = _colors.normalColor;
            break;
        case SelectionState::Highlighted:
            c = _colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = _colors.pressedColor;
            break;
        case SelectionState::Disabled:
            c = _colors.disabledColor;
            break;
    }
    float m = _colors.colorMultiplier;
    // Each channel is capped at 1 after multiplying: 0.8 times 1.5 gives 1, not 1.2.
    return Color(std::min(1.0f, c.r * m), std::min(1.0f, c.g * m), std::min(1.0f, c.b * m),
                 std::min(1.0f, c.a * m));
}

void Selectable::ApplyTint() {
    if (Graphic* g = _targetGraphic.Get()) g->SetTint(Color(_tint.r, _tint.g, _tint.b, 1));
}

void Selectable::Awake() {
    // A graphic that was assigned is kept; only an empty reference falls back to one on this
    // object.
    if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    // Starts at the colour of the present state, with the fade marked as done, so nothing fades in
    // on enabling.
    _tint = _fadeFrom = _fadeTo = TargetTint();
    _fadeT = 1;
    ApplyTint();
}

void Selectable::OnDisable() {
    // Forgets the pointer, so the control does not come back looking pressed, and the white tint
    // gives the graphic its own colour back.
    _pointerDown = _pointerInside = false;
    _tint = Color(1, 1, 1, 1);
    ApplyTint();
}

void Selectable::LateUpdate() {
    Color target = TargetTint();
    if (target != _fadeTo) {
        // Starts from the tint shown now, so a fade turned round halfway does not jump.
        _fadeFrom = _tint;
        _fadeTo = target;
        _fadeT = 0;
    }
    float d = _colors.fadeDuration;
    // With a duration of 0.1, a frame of 0.05 seconds covers half the fade; a duration of zero
    // finishes it at once.
    _fadeT = d > 0 ? std::min(1.0f, _fadeT + Time::unscaledDeltaTime() / d) : 1.0f;
    // Pressing shows at once (the thumb must feel it); other changes fade.
    if (currentState() == SelectionState::Pressed) _fadeT = 1;
    _tint = math::Lerp(_fadeFrom, _fadeTo, _fadeT);
    ApplyTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
    _pointerDown = true;
    // A press counts as inside even when no enter came before it.
    _pointerInside = true;
    // Applied here rather than in LateUpdate, so the press shows without waiting; a control that
    // is not interactable is left alone.
    if (currentState() == SelectionState::Pressed) {
        _tint = _fadeFrom = _fadeTo = TargetTint();
        _fadeT = 1;
        ApplyTint();
    }
}
void Selectable::OnPointerUp(PointerEventData&) {
    _pointerDown = false;
}
void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
}

}  // namespace engine::ui

void engine::ui::ColorBlock::fields(engine::Fields& f) {
    f("normalColor", normalColor)("highlightedColor", highlightedColor)("pressedColor", pressedColor);
    f("disabledColor", disabledColor)("colorMultiplier", colorMultiplier)("fadeDuration", fadeDuration);
}

void engine::ui::Selectable::fields(engine::Fields& f) {
    f("interactable", _interactable)("transition", _transition)("colors", _colors);
    f("targetGraphic", _targetGraphic)("pressedSink", _pressedSink);
}

// Makes SetInteractable callable by name.
void engine::ui::Selectable::methods(engine::Methods<Selectable>& m) { m("SetInteractable", &Selectable::SetInteractable); }
