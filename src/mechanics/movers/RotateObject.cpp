/*
 * Blends an object from the rotation it had at the request to a target rotation. Rotate stores the
 * start and arms the turn; Update advances _t from 0 to 1 and then disarms it.
 */
#include "src/mechanics/movers/RotateObject.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"

void RotateObject::Rotate(int angle) {
    if (_animating) return;
    _angle = float(angle);
    _startRotation = transform().localRotation();
    _t = 0;
    // A zero turn (or a stopped speed) would never end: there is nothing to do.
    if (_angle == 0 || _rotationPerS <= 0) return;
    _animating = true;
}

void RotateObject::Update() {
    if (!_animating) return;
    // A turn of 180 degrees at 90 a second takes 2 s, so a 0.02 s frame adds 0.01. The absolute
    // value keeps progress positive for negative angles.
    _t += engine::Time::deltaTime() / (std::abs(_angle) / _rotationPerS);
    engine::Quat target = engine::math::Euler(engine::math::EulerAngles(_startRotation) + _axis * _angle);
    // Clamped because the last frame usually overshoots 1; the turn then ends on the target
    // itself.
    transform().SetLocalRotation(engine::math::Lerp(_startRotation, target, engine::math::Clamp01(_t)));
    if (_t >= 1) _animating = false;
}

void RotateObject::fields(engine::Fields& f) { f("_axis", _axis)("_rotationPerS", _rotationPerS); }

void RotateObject::methods(engine::Methods<RotateObject>& m) { m("Rotate", &RotateObject::Rotate); }
