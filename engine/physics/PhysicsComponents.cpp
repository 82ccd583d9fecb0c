// Registration of the physics component types with the scene-file registry.
#include "engine/physics/PhysicsComponents.h"

#include "engine/data/ComponentRegistry.h"

namespace engine {

void RegisterPhysicsComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<Rigidbody>();
    r.Register<BoxCollider>();
    r.Register<SphereCollider>();
    r.Register<CapsuleCollider>();
    r.Register<MeshCollider>();
    r.Register<CharacterJoint>();
    r.Register<FixedJoint>();
    r.Register<Rope>();
    r.Register<RopeElement>();
}

}  // namespace engine
