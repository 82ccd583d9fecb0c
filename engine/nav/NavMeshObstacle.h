// NavMeshObstacle: an upright capsule or a box that cuts a hole in every navigation mesh
// it stands on while `carving` is set. With `carveOnlyStationary` the hole is cut only
// once the obstacle has kept within `carvingMoveThreshold` of one spot for
// `carvingTimeToStationary` seconds of game time, and is removed as soon as it moves
// further; otherwise the hole follows it whenever it has moved that far. A newly enabled
// obstacle counts as resting and carves at the next frame's update.
//
// Capsules ignore rotation; boxes turn with their object about the vertical axis only.
#pragma once

#include <optional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/data/FieldsFwd.h"
#include "engine/nav/NavCarveShape.h"

namespace engine {

enum class NavMeshObstacleShape { Capsule = 0, Box = 1 };
template <>
struct EnumNames<NavMeshObstacleShape> {
    static constexpr bool defined = true;
    static constexpr std::pair<NavMeshObstacleShape, const char*> names[] = {
        {NavMeshObstacleShape::Capsule, "Capsule"}, {NavMeshObstacleShape::Box, "Box"}};
};

class NavMeshObstacle final : public Component {
public:
    static constexpr const char* TypeName = "NavMeshObstacle";
    void fields(engine::Fields& f);

    NavMeshObstacleShape shape() const { return _shape; }
    void SetShape(NavMeshObstacleShape s) { _shape = s; }
    /// Centre in the object's local space.
    void SetCenter(const Vec3& c) { _center = c; }
    /// Capsule radius and full height (local units).
    void SetRadius(float r) { _radius = r; }
    void SetHeight(float h) { _height = h; }
    /// Box size (local units).
    void SetSize(const Vec3& s) { _size = s; }
    bool carving() const { return _carving; }
    void SetCarving(bool c) { _carving = c; }
    bool carveOnlyStationary() const { return _carveOnlyStationary; }
    void SetCarveOnlyStationary(bool c) { _carveOnlyStationary = c; }
    void SetCarvingMoveThreshold(float metres) { _carvingMoveThreshold = metres; }
    void SetCarvingTimeToStationary(float seconds) { _carvingTimeToStationary = seconds; }

    /// The obstacle's shape in world space now.
    NavCarveShape WorldShape() const;
    /// The shape carved after the latest update, if any.
    const std::optional<NavCarveShape>& carvedShape() const { return _carved; }
    /// Advances the resting timer by `deltaTime` and decides what is carved (NavSystem
    /// calls it once a frame).
    void UpdateCarving(float deltaTime);

private:
    void OnEnable() override;
    void OnDisable() override;

    NavMeshObstacleShape _shape = NavMeshObstacleShape::Capsule;
    Vec3 _center{0, 0, 0};
    float _radius = 0.5f;
    float _height = 2.0f;
    Vec3 _size{1, 1, 1};
    bool _carving = false;
    bool _carveOnlyStationary = true;
    float _carvingMoveThreshold = 0.1f;
    float _carvingTimeToStationary = 0.5f;

    std::optional<NavCarveShape> _carved;
    std::optional<NavCarveShape> _restingAt;  // where it last came to rest (or started)
    float _stillTime = 0;
};

}  // namespace engine
