/*
 * Answers the turrets' questions about the sausage without keeping any state. Target decides
 * whether there is anybody to aim at, and the direction and zone tests ask it afresh on each call.
 * A zero direction stands for having no target, and SeesBodyPart rejects it before casting a ray.
 */
#include "src/mechanics/turrets/TurretSight.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "src/core/config/GameObjectTags.h"
#include "src/player/sausage/PlayerController.h"

namespace TurretSight {

PlayerController* Target() {
    PlayerController* p = PlayerController::Instance.Get();
    // Only once the level has started: a shot before the sausage's Init would make the level
    // depend on how long it took to load.
    if (!p || !p->Inited() || p->IsDead() || p->OnFork()) return nullptr;
    return p;
}

engine::Vec3 FlatDirection(const engine::Vec3& from, const engine::Vec3& target) {
    engine::Vec3 d(target.x - from.x, target.y - from.y, 0);
    float len = glm::length(d);
    // From (0, 0) to (3, 4) gives (0.6, 0.8, 0); the threshold avoids dividing by zero when the
    // points coincide.
    return len > 1e-6f ? d / len : engine::Vec3(0);
}

engine::Vec3 DirectionToTarget(const engine::Vec3& from) {
    PlayerController* p = Target();
    return p ? FlatDirection(from, p->Position()) : engine::Vec3(0);
}

bool InZone(const engine::Vec3& centre, bool withZone, float radius) {
    if (!withZone) return true;
    PlayerController* p = Target();
    // The distance includes z, unlike the flat aiming direction.
    return p && glm::distance(p->Position(), centre) <= radius;
}

engine::Quat UpAlong(const engine::Vec3& d) {
    // For d = (1, 0) this is atan2(-1, 0) = -90 degrees, which turns the up axis to the right.
    float degrees = glm::degrees(std::atan2(-d.x, d.y));
    return engine::math::Euler({0, 0, degrees});
}

bool SeesBodyPart(const engine::Vec3& from, const engine::Vec3& d,
                  const std::vector<engine::Ref<engine::Collider>>& own) {
    if (glm::length(d) < 0.5f) return false;
    auto hits = engine::Physics::RaycastAll(from, d, SIGHT_DISTANCE, engine::layers::DefaultRaycastLayers,
                                            engine::QueryTriggerInteraction::Ignore);
    for (const engine::RaycastHit& hit : hits) {
        if (!hit.collider) continue;
        bool mine = false;
        for (const auto& c : own) mine = mine || c.Get() == hit.collider;
        if (mine) continue;
        // The first foreign collider settles the answer, so the loop relies on hits ordered from
        // nearest to farthest.
        return hit.collider->gameObject().CompareTag(GameObjectTags::BodyPart);
    }
    return false;
}

}  // namespace TurretSight
