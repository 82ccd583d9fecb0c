// CapsuleCollider: a capsule along one local axis (direction 0 x, 1 y, 2 z); `height` is
// end to end, caps included (never less than the diameter).
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    static constexpr const char* TypeName = "CapsuleCollider";

    const Vec3& center() const { return _center; }
    void SetCenter(const Vec3& c) {
        _center = c;
        Changed();
    }
    float radius() const { return _radius; }
    void SetRadius(float r) {
        _radius = r;
        Changed();
    }
    float height() const { return _height; }
    void SetHeight(float h) {
        _height = h;
        Changed();
    }
    int direction() const { return _direction; }
    void SetDirection(int axis) {
        _direction = axis < 0 || axis > 2 ? 1 : axis;
        Changed();
    }

    ColliderShape Shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Capsule;
        s.center = _center;
        s.radius = _radius;
        s.height = _height;
        s.direction = _direction < 0 || _direction > 2 ? 1 : _direction;
        return s;
    }
    void fields(engine::Fields& f);

private:
    Vec3 _center{0};
    float _radius = 0.5f;
    float _height = 2;
    int _direction = 1;
};

}  // namespace engine
