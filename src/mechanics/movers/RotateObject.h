// RotateObject: turns its object by a requested angle about `_axis` (local Euler angles),
// at `_rotationPerS` degrees a second. A request made while a turn runs is ignored.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/data/FieldsFwd.h"

class RotateObject final : public engine::Component {
public:
    static constexpr const char* TypeName = "RotateObject";
    void fields(engine::Fields& f);
    static void methods(engine::Methods<RotateObject>& m);

    void Rotate(int angle);
    bool Animating() const { return _animating; }

private:
    void Update() override;

    engine::Vec3 _axis{0, 0, 1};
    float _rotationPerS = 90;
    float _t = 0;
    float _angle = 0;
    bool _animating = false;
    engine::Quat _startRotation{1, 0, 0, 0};
};
