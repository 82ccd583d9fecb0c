/*
 * Shows or hides a star with its number. SetActive acts only on a change: switching on is
 * immediate, while switching off runs a fade that scales both graphics along the curve and then
 * hides them.
 */
#include "src/ui/StarElement.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"

void StarElement::Show(bool shown) {
    for (engine::ui::Graphic* g : {static_cast<engine::ui::Graphic*>(_image.Get()),
                                   static_cast<engine::ui::Graphic*>(_textMesh.Get())}) {
        if (!g) continue;
        // A graphic on this component's own object is only disabled, since deactivating that
        // object would switch off this component too.
        if (&g->gameObject() == &gameObject())
            g->SetEnabled(shown);
        else
            g->gameObject().SetActive(shown);
    }
}

void StarElement::SetScale(float scale) {
    const engine::Vec3 s(scale, scale, 1);
    if (_image) _image->transform().SetLocalScale(s);
    if (_textMesh) _textMesh->transform().SetLocalScale(s);
}

void StarElement::SetActive(bool on) {
    if (on == _active) return;
    _active = on;
    // A fade left running would hide a star that has just been shown again.
    StopRoutine(_fade);
    if (on) {
        SetScale(1);
        Show(true);
    } else if (gameObject().activeInHierarchy()) {
        _fade = StartRoutine(Fade());
    } else {
        Show(false);
    }
}

engine::Routine StarElement::Fade() {
    for (float t = 0;;) {
        // Curve values of 0, 0.5 and 1 give scales of 2, 1 and 0.
        SetScale(2 * (1 - std::clamp(_curve.Evaluate(t), 0.0f, 1.0f)));
        if (t >= 1) break;
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
    }
    Show(false);
    SetScale(1);
}

void StarElement::SetNumber(int n) {
    if (_textMesh) _textMesh->SetText(std::to_string(n));
}

void StarElement::fields(engine::Fields& f) { f("_image", _image)("_textMesh", _textMesh)("_curve", _curve)("_active", _active); }
