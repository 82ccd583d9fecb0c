// TurretSight: what the cannon and the crossbow share about seeing the sausage: the flat
// direction from a turret to the player's body centre, the turn that points a barrel's up
// axis along it, the zone test and the line of sight (a ray that skips the turret's own
// colliders and triggers, and sees the sausage only when a body part is the first thing hit).
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}
class PlayerController;

namespace TurretSight {

/// The sausage turrets aim at: the current player, initialised (the level has started), alive
/// and not on the fork; null otherwise.
PlayerController* Target();
/// normalise((target with z = 0) − (from with z = 0)); zero when they coincide.
engine::Vec3 FlatDirection(const engine::Vec3& from, const engine::Vec3& target);
/// The flat direction from `from` to the target sausage; zero without one.
engine::Vec3 DirectionToTarget(const engine::Vec3& from);
/// Whether the target sausage is within `radius` of `centre` (always, when `withZone` is off).
bool InZone(const engine::Vec3& centre, bool withZone, float radius);
/// The rotation about z that turns the up axis onto the flat direction `d`.
engine::Quat UpAlong(const engine::Vec3& d);
/// Length of the aiming ray.
constexpr float SIGHT_DISTANCE = 100;
/// Whether the first collider the ray from `from` along `d` meets (own colliders and
/// triggers left out) is a sausage's body part.
bool SeesBodyPart(const engine::Vec3& from, const engine::Vec3& d,
                  const std::vector<engine::Ref<engine::Collider>>& own);

}  // namespace TurretSight
