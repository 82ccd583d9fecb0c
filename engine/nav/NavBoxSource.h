// NavBoxSource: a box of walkable geometry on its object's transform (floors, walls,
// platforms) for levels and tests that have no colliders to build from.
#pragma once

#include "engine/core/Math.h"
#include "engine/data/FieldsFwd.h"
#include "engine/nav/NavGeometrySource.h"

namespace engine {

class NavBoxSource final : public NavGeometrySource {
public:
    static constexpr const char* TypeName = "NavBoxSource";
    void fields(engine::Fields& f);

    /// Centre of the box in the object's local space.
    void SetCenter(const Vec3& center) { _center = center; }
    /// Full size of the box in the object's local space.
    void SetSize(const Vec3& size) { _size = size; }
    const Vec3& center() const { return _center; }
    const Vec3& size() const { return _size; }

    void CollectGeometry(NavGeometry& out) const override;

private:
    Vec3 _center{0, 0, 0};
    Vec3 _size{1, 1, 1};
};

}  // namespace engine
