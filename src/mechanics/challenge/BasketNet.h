// BasketNet: the hoop's net, a small cloth of our own. Knots hang in rings under the rim
// (the top ring pinned to it), joined down the strands and around the rings; each frame they
// fall under gravity (Verlet, damped), keep their lengths, and are pushed out of the sausage's
// body parts, so the net swings as the sausage passes through and settles again. Drawing
// only: nothing in the physics world feels it. The strands are drawn as thin tubes through
// the knots by a DynamicMeshRenderer on the same object.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"

namespace engine {
struct MeshData;
}
#include "src/player/sausage/PlayerController.h"

class BasketNet final : public engine::Component {
public:
    static constexpr const char* TypeName = "BasketNet";
    void fields(engine::Fields& f);

    /// The sausage whose body parts push the net.
    void SetSausage(PlayerController* sausage) { _sausage.Reset(sausage); }
    /// Gives every free knot a velocity (local units per second): the slam's jolt.
    void Kick(engine::Vec3 velocity);
    /// Knot positions in the net's local space, ring by ring from the top.
    const std::vector<engine::Vec3>& Knots() const { return _knots; }
    /// How far the knots are from where they hang at rest, summed.
    float Displacement() const;
    /// One simulation step of `dt` seconds (the frame runs it with the frame's game time).
    void Simulate(float dt);

private:
    void Start() override;
    void Update() override;
    void Build(engine::MeshData& mesh) const;
    void Reset();
    int At(int ring, int column) const { return ring * _columns + column; }

    float _topRadius = 1.2f;
    float _bottomRadius = 0.75f;
    float _depth = 1.8f;
    int _rings = 5;
    int _columns = 12;
    float _strandRadius = 0.045f;
    float _partRadius = 0.55f;  // a body part's radius for the push, at the sausage's scale 1
    float _damping = 0.9f;     // velocity kept per 1/60 s

    engine::Ref<PlayerController> _sausage;
    std::vector<engine::Vec3> _knots, _previous, _rest;
    float _ringLength = 0, _strandLength = 0;
};
