/*
 * Folds a button group open and shut by moving _t between 0 and 1. Toggle only flips the target;
 * Update moves _t towards it and Apply turns _t into spacing, alpha and input.
 */
#include "src/ui/debug/ButtonsDropdown.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"

void ButtonsDropdown::Awake() {
    if (!_button) return;
    engine::Ref<ButtonsDropdown> self(this);
    _button->onClick().AddListener([self] {
        if (self) self->Toggle();
    });
    Apply();
}

void ButtonsDropdown::Apply() {
    // With the default values, _t of 0.5 gives a spacing of -40.
    if (_group) _group->SetSpacing(_closeSpacing + (_openSpacing - _closeSpacing) * _spacingCurve.Evaluate(_t));
    if (_canvasGroup) {
        const float alpha = _alphaCurve.Evaluate(_t);
        _canvasGroup->SetAlpha(alpha);
        _canvasGroup->SetInteractable(alpha > 0.5f);
        _canvasGroup->SetBlocksRaycasts(alpha > 0.5f);
    }
}

void ButtonsDropdown::Update() {
    Apply();
    // A zero duration makes the step 1, so the group opens or closes in one update.
    const float step = _duration > 0 ? engine::Time::deltaTime() / _duration : 1.0f;
    _t = std::clamp(_t + (_isOpen ? step : -step), 0.0f, 1.0f);
}

void ButtonsDropdown::OnDisable() {
    _isOpen = false;
    _t = 0;
    Apply();
}

void ButtonsDropdown::fields(engine::Fields& f) {
    f("_button", _button)("_group", _group)("_canvasGroup", _canvasGroup)("_openSpacing", _openSpacing);
    f("_closeSpacing", _closeSpacing)("_spacingCurve", _spacingCurve)("_alphaCurve", _alphaCurve);
    f("_duration", _duration);
}
