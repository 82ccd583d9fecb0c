// NavGeometryProviders: whole-world geometry callbacks consulted by every surface build,
// beside the NavGeometrySource components. A layer that owns shapes of its own (physics
// colliders, render meshes) registers one provider and emits the triangles of the objects
// the request accepts:
//
//   int id = engine::NavGeometryProviders::Add([](const NavGeometryRequest& req, NavGeometry& out) {
//       for (Collider* c : AllColliders())
//           if (req.Accepts(c->gameObject())) AppendTriangles(*c, out);
//   });
//   ...
//   engine::NavGeometryProviders::Remove(id);
#pragma once

#include <cstdint>
#include <functional>

#include "engine/nav/NavGeometry.h"

namespace engine {

class GameObject;
class Transform;

/// What a surface is collecting: objects on the layers of `layerMask`, and when `root` is
/// set only that object and its descendants.
struct NavGeometryRequest {
    std::uint32_t layerMask = 0xFFFFFFFFu;
    const Transform* root = nullptr;

    /// True when `object` is active and its geometry belongs to this build.
    bool Accepts(const GameObject& object) const;
};

class NavGeometryProviders {
public:
    using Provider = std::function<void(const NavGeometryRequest&, NavGeometry&)>;

    /// Registers a provider; returns its id for Remove.
    static int Add(Provider provider);
    static void Remove(int id);
    /// Runs every provider, in the order they were added.
    static void CollectAll(const NavGeometryRequest& request, NavGeometry& out);
};

}  // namespace engine
