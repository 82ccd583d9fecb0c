// BoxCollider: a box of `size` centred at `center` in its transform's space.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Each setter stores its value and then calls Changed, which passes the change on to the physics
// world if the collider is registered.
class BoxCollider final : public Collider {
public:
    static constexpr const char* TypeName = "BoxCollider";

    const Vec3& center() const { return _center; }
    void SetCenter(const Vec3& c) {
        _center = c;
        Changed();
    }
    const Vec3& size() const { return _size; }
    void SetSize(const Vec3& s) {
        _size = s;
        Changed();
    }

    // Sets only what a box uses; radius, height and direction keep the ColliderShape defaults.
    ColliderShape Shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Box;
        s.center = _center;
        s.size = _size;
        return s;
    }
    void fields(engine::Fields& f);

private:
    Vec3 _center{0};
    Vec3 _size{1};
};

}  // namespace engine
