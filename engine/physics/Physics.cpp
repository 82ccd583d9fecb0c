// Physics: forwards to the physics world of the current World (made on first use).
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// Shared lookup for the calls below. It may return null, so each caller picks its own neutral
// answer instead of dereferencing it.
PhysicsWorld* Current() {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) Log::Warning("physics used with no world running");
    return w;
}
}  // namespace

// Takes the world as an argument rather than using Current, so it does not depend on which world
// is running.
PhysicsWorld& Physics::Attach(World& world) {
    return PhysicsWorld::Of(world);
}

Vec3 Physics::gravity() {
    PhysicsWorld* w = Current();
    // Without a world this answers 9.81 downwards along y rather than zero.
    return w ? w->gravity() : Vec3(0, -9.81f, 0);
}
void Physics::SetGravity(const Vec3& g) {
    // Without a world the value is dropped, not kept for a world made later.
    if (PhysicsWorld* w = Current()) w->SetGravity(g);
}
bool Physics::queriesHitTriggers() {
    PhysicsWorld* w = Current();
    return w ? w->queriesHitTriggers : true;
}
void Physics::SetQueriesHitTriggers(bool hit) {
    if (PhysicsWorld* w = Current()) w->queriesHitTriggers = hit;
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* w = Current();
    // The && stops at a null world, so `hit` is then left untouched and the result is false.
    return w && w->Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}
bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // Runs the full query through the overload above and throws the hit details away.
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}
std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* w = Current();
    // No world looks the same to the caller as a ray that hit nothing: an empty list.
    return w ? w->RaycastAll(origin, direction, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}
std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    PhysicsWorld* w = Current();
    return w ? w->OverlapSphere(center, radius, layerMask, triggers) : std::vector<Collider*>{};
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (PhysicsWorld* w = Current()) w->IgnoreLayerCollision(a, b, ignore);
}
bool Physics::GetIgnoreLayerCollision(int a, int b) {
    PhysicsWorld* w = Current();
    // Without a world, no pair counts as ignored.
    return w && w->GetIgnoreLayerCollision(a, b);
}
void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    if (PhysicsWorld* w = Current()) w->IgnoreCollision(a, b, ignore);
}
bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    PhysicsWorld* w = Current();
    return w && w->GetIgnoreCollision(a, b);
}

// ---- Small helpers of the result types ------------------------------------------------

GameObject* Collision::gameObject() const {
    // This is the object carrying the collider, which can be a child of the one carrying the rigid
    // body. Null when there is no collider.
    return collider ? &collider->gameObject() : nullptr;
}
Transform* Collision::transform() const {
    return collider ? &collider->transform() : nullptr;
}
Transform* RaycastHit::transform() const {
    // Null for a hit without a collider, so a missed query's result can still be asked.
    return collider ? &collider->transform() : nullptr;
}

}  // namespace engine
