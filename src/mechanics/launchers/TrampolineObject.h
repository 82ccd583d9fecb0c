// TrampolineObject: a wobbly pudding that bounces the sausage back. A body part that lands
// on it launches its sausage along the reflection of the way it came (at bounceMagnitude of
// a full swipe) when that reflection points well enough up the pudding's axis, otherwise
// along the reflection about the contact normal at the part's own speed. Every trampoline
// shares one pause between bounces, so two puddings touched at once give one bounce. Each
// touch, bounce or not, sets the top wobbling against the sausage's travel and makes the
// pudding's eyes glance somewhere new.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "engine/core/Transform.h"
#include "src/player/face/EyeController.h"

namespace engine {
class Transform;
}
class EyeController;
class PlayerController;

namespace GameManagement {

class TrampolineObject final : public engine::Component {
public:
    static constexpr const char* TypeName = "TrampolineObject";
    /// Real seconds between two bounces, over all trampolines.
    static constexpr float DELAY_BETWEEN_BOUNCES_IN_S = 0.2f;
    /// Real time of the last bounce of any trampoline in the running world (kept by the
    /// world, so a new world, whose clock starts again at 0, starts without a pause).
    static float LastBounceTime();

    void fields(engine::Fields& f);

    float bounceMagnitude = 0.5f;
    // Author notes kept with the scene; the bounce reads the pudding's own up axis.
    bool manuallySetupNormal = false;
    engine::Vec2 normal{0, 1};

    bool Wobbling() const { return _fluctuationsActive; }
    /// What a touch by a sausage travelling along `travel` at `speed` would launch: the
    /// magnitude and direction of the bounce (pure, for the contact and for tests).
    struct Bounce {
        float magnitude = 0;
        engine::Vec2 direction{0};
    };
    static Bounce BounceFor(engine::Vec2 travel, float speed, engine::Vec2 up, engine::Vec2 contactNormal,
                            float bounceMagnitude, float minReflectAngle);

private:
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Touched(PlayerController& player, const engine::Collision& collision);
    void GlanceEyes();

    float _frequency = 3;
    float _durationInS = 0.5f;
    float _lerpPosition = 0.2f;
    float _amplitude = 1;
    engine::Ref<engine::Transform> _topPoint, _topEndPoint, _midPoint, _botPoint;
    float _minReflectAngle = 0.3f;
    float _midPointLerp = 1;
    engine::Ref<EyeController> leftEye, rightEye;

    engine::Vec3 _initTopPosition{0};
    engine::Vec3 _startTopPosition{0};
    engine::Vec2 _playerDirection{0};
    bool _fluctuationsActive = false;
    float _t = 0;
    float _a = 0;
};

}  // namespace GameManagement

using GameManagement::TrampolineObject;
