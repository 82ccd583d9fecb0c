// TubeRenderer: a smooth round tube through a chain of world points with rounded ends:
// the skin drawn over a chain of body parts. The points come from the target transforms
// (read every frame) or from SetPoints(); the mesh is rebuilt when they move.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Drawable.h"

namespace engine {

class TubeRenderer final : public Drawable {
public:
    static constexpr const char* TypeName = "TubeRenderer";
    void fields(engine::Fields& f);

    /// Follows these transforms' positions (in order).
    void SetTargets(std::vector<Ref<Transform>> targets) { _targets = std::move(targets); }
    /// Uses fixed world points (when there are no targets).
    void SetPoints(std::vector<Vec3> points) { _points = std::move(points); }
    /// Moves the drawn points by these world offsets, one per point (empty: none). The
    /// targets stay where they are; only the skin is drawn elsewhere.
    void SetOffsets(std::vector<Vec3> offsets) { _offsets = std::move(offsets); }
    const std::vector<Vec3>& offsets() const { return _offsets; }
    /// The world points of this frame (offsets applied).
    std::vector<Vec3> CurrentPoints() const;
    float radius() const { return _radius; }
    void SetRadius(float r) { _radius = r; }

    /// The tube's mesh for the current points (rebuilt only when they changed).
    std::shared_ptr<const MeshData> mesh();
    void Collect(DrawContext& ctx) override;

private:
    std::vector<Ref<Transform>> _targets;
    std::vector<Vec3> _points;
    std::vector<Vec3> _offsets;
    float _radius = 0.25f;
    int _sides = 16;
    int _subdivisions = 4;

    std::shared_ptr<MeshData> _mesh;
    std::vector<Vec3> _builtPoints;
    float _builtRadius = -1;
};

}  // namespace engine
