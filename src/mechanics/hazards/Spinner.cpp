/*
 * Adds a small turn each frame, scaled by the frame's length: at -360 degrees per second, 0.02 s
 * gives -7.2 degrees.
 */
#include "src/mechanics/hazards/Spinner.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"

void Spinner::Update() {
    float turn = _degreesPerSecond * engine::Time::deltaTime();
    transform().SetLocalRotation(transform().localRotation() * engine::math::Euler({0, 0, turn}));
}

void Spinner::fields(engine::Fields& f) { f("_degreesPerSecond", _degreesPerSecond); }
