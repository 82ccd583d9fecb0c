// Spinner: turns its object about its own z axis (the view axis) at a steady rate, in game
// time. A saw's blade spins with it so that it reads as running; it is a drawn part only,
// the hazard's collider stays on the saw itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldsFwd.h"

class Spinner final : public engine::Component {
public:
    static constexpr const char* TypeName = "Spinner";
    void fields(engine::Fields& f);
    float DegreesPerSecond() const { return _degreesPerSecond; }

private:
    void Update() override;
    float _degreesPerSecond = -360;
};
