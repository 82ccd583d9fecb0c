// SwipeAimView: the aim guide shown while the finger is down on an armed swipe. A short
// dotted arc leaves the sausage's centre of mass along the path that a release at this
// moment would start (the launch's own numbers: PlayerController::PreviewLaunch), growing
// until the swipe reaches full power; the body leans towards the drag and the eyes follow
// the arc's end with pupils that grow with the power. Drawing only: nothing here touches
// the physics.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class PlayerController;

class SwipeAimView final : public engine::Component {
public:
    static constexpr const char* TypeName = "SwipeAimView";
    void fields(engine::Fields& f);

    /// Whether the guide is on screen this frame.
    bool Showing() const { return _showing; }
    /// World positions of the dots drawn this frame (empty when hidden).
    const std::vector<engine::Vec3>& DotPositions() const { return _positions; }

private:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void Hide();
    void MakeDots();

    engine::Ref<PlayerController> _sausage;
    int _dotCount = 10;
    float _flightSeconds = 1.0f;  // game seconds of flight the arc can cover at most
    float _spacing = 1.1f;        // world units between dots along the path
    float _firstDot = 1.6f;       // world units from the centre of mass to the first dot
    float _dotSize = 0.72f;        // world units of the first dot
    float _lean = 0.9f;            // world units the grabbed part leans at full power
    float _depth = -3.2f;          // z of the dots: in front of the play plane's blocks
    std::string _dotMaterial = "materials/AimDot.json";
    std::string _rimMaterial = "materials/AimDotRim.json";

    std::vector<engine::Ref<engine::GameObject>> _dots;
    std::vector<engine::Vec3> _positions;
    engine::Ref<engine::GameObject> _lookPoint;
    bool _showing = false;
};
