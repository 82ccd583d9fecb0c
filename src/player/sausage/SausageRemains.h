// SausageRemains: what is left on screen for a moment when a sausage is cut. The two halves
// of the skin, split where the blade went through, squash at the cut, spring apart, tumble
// and shrink away. Drawing only: no bodies, no colliders; the sausage itself is switched
// off at once as before, so play goes on exactly as it would without the show.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class TubeRenderer;
}

class SausageRemains final : public engine::Component {
public:
    static constexpr const char* TypeName = "SausageRemains";
    /// Total game seconds of the show, after which the object destroys itself.
    static constexpr float DURATION = 0.7f;

    /// Makes the remains of a skin drawn through `points` with `radius`, cut at `cutIndex`
    /// (the first point of the second half); `skin` lends its material and colour.
    static SausageRemains* Spawn(const engine::TubeRenderer& skin, const std::vector<engine::Vec3>& points,
                                 int cutIndex, engine::Scene* scene);

    /// The halves' points as last drawn (for tests).
    const std::vector<engine::Vec3>& HalfPoints(int half) const { return _halves[half].drawn; }
    float Elapsed() const { return _t; }

private:
    void Update() override;

    struct Half {
        engine::Ref<engine::TubeRenderer> tube;
        std::vector<engine::Vec3> points;  // as cut, in world space
        std::vector<engine::Vec3> drawn;
        engine::Vec3 centre{0};
        engine::Vec3 velocity{0};
        float spin = 0;  // degrees per second about the view axis
    };
    Half _halves[2];
    engine::Vec3 _cut{0};
    float _radius = 0.5f;
    float _t = 0;
};
