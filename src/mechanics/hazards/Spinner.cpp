#include "src/mechanics/hazards/Spinner.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Spinner::Update() {
    float turn = _degreesPerSecond * engine::Time::deltaTime();
    transform().SetLocalRotation(transform().localRotation() * engine::math::Euler({0, 0, turn}));
}
