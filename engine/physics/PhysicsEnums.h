// The small enumerations of the physics layer (force modes, per-axis freezes, how queries
// treat triggers, collision detection modes), with the names scene files may use.
#pragma once

#include <utility>

#include "engine/data/FieldsFwd.h"

namespace engine {

/// How AddForce and AddTorque read their argument.
enum class ForceMode {
    Force,           // mass-dependent, over the step (N)
    Acceleration,    // mass-independent, over the step (m/s²)
    Impulse,         // mass-dependent, at once (N·s)
    VelocityChange,  // mass-independent, at once (m/s)
};

/// Freezes of a rigid body's motion, a bit set (values as the game data spells them).
enum RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
inline RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(int(a) | int(b));
}

/// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction {
    UseGlobal,  // Physics::queriesHitTriggers decides (true by default)
    Ignore,
    Collide,
};

/// Discrete, or swept (continuous) for fast bodies.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

template <>
struct EnumNames<ForceMode> {
    static constexpr bool defined = true;
    static constexpr std::pair<ForceMode, const char*> names[] = {
        {ForceMode::Force, "Force"},
        {ForceMode::Acceleration, "Acceleration"},
        {ForceMode::Impulse, "Impulse"},
        {ForceMode::VelocityChange, "VelocityChange"}};
};

template <>
struct EnumNames<CollisionDetectionMode> {
    static constexpr bool defined = true;
    static constexpr std::pair<CollisionDetectionMode, const char*> names[] = {
        {CollisionDetectionMode::Discrete, "Discrete"},
        {CollisionDetectionMode::Continuous, "Continuous"},
        {CollisionDetectionMode::ContinuousDynamic, "ContinuousDynamic"},
        {CollisionDetectionMode::ContinuousSpeculative, "ContinuousSpeculative"}};
};

}  // namespace engine
