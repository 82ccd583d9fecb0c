// SphereCollider: a sphere of `radius` centred at `center` in its transform's space;
// the radius scales with the largest axis of the lossy scale.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    static constexpr const char* TypeName = "SphereCollider";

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

    ColliderShape Shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Sphere;
        s.center = _center;
        s.radius = _radius;
        return s;
    }
    void fields(engine::Fields& f);

private:
    Vec3 _center{0};
    float _radius = 0.5f;
};

}  // namespace engine
