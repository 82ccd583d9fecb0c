/*
 * Turns a cooking degree into strip scales, an arrow position and a warning object. Setup must run
 * before SetValue, because the red start is not stored: SetValue works it out again from the red
 * strip's scale through Fill.
 */
#include "src/mechanics/minigames/CookingBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"

engine::Transform* CookingBar::Zone(int zone) const {
    return zone == 0 ? _yellowZone.Get() : zone == 1 ? _greenZone.Get() : _redZone.Get();
}

float CookingBar::Fill(int zone) const {
    engine::Transform* t = Zone(zone);
    return t ? t->localScale().x : 0;
}

void CookingBar::Setup(float yellow, float green, float red) {
    const float starts[3] = {yellow, green, red};
    for (int i = 0; i < 3; ++i)
        if (engine::Transform* t = Zone(i)) {
            engine::Vec3 s = t->localScale();
            t->SetLocalScale({1 - starts[i], s.y, s.z});
        }
}

void CookingBar::SetValue(float v) {
    if (engine::Transform* arrow = _arrow.Get()) {
        engine::Vec3 p = arrow->localPosition();
        // With _width = 1 and _stopArrowPoint = 0.9, v = 0.5 puts the arrow at x = 0.45.
        arrow->SetLocalPosition({_width * (_stopArrowPoint * v), p.y, p.z});
    }
    // A red start of 0.75 leaves a fill of 0.25, so the warning needs v above 0.75. A missing red
    // strip counts as fill 0 and moves that limit to 1.
    if (_overCookAnimator && v > 1 - Fill(2) && !_overCookAnimator->activeSelf()) _overCookAnimator->SetActive(true);
}

float CookingBar::ArrowX() const { return _arrow ? _arrow->localPosition().x : 0; }

bool CookingBar::OverCookShown() const { return _overCookAnimator && _overCookAnimator->activeSelf(); }

void CookingBar::fields(engine::Fields& f) {
    f("_yellowZone", _yellowZone)("_greenZone", _greenZone)("_redZone", _redZone);
    f("_overCookAnimator", _overCookAnimator)("_stopArrowPoint", _stopArrowPoint);
    f("_arrow", _arrow)("_arrowParent", _arrowParent)("_width", _width);
}
