// NavGeometrySource: a component that hands walkable geometry to NavMeshSurface builds.
// The built-in sources are NavBoxSource and NavTriangleSource; other layers either derive
// from this or register a whole-world provider with NavGeometryProviders.
#pragma once

#include "engine/core/Component.h"
#include "engine/nav/NavGeometry.h"

namespace engine {

class NavGeometrySource : public Component {
public:
    /// Appends this component's world-space triangles to `out`.
    virtual void CollectGeometry(NavGeometry& out) const = 0;

    /// Area of the triangles (NavGeometry::DefaultArea: the surface's default area).
    int area() const { return _area; }
    void SetArea(int area) { _area = area; }

protected:
    int _area = NavGeometry::DefaultArea;
};

}  // namespace engine
