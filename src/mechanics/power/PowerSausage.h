// PowerSausage: the sausage's power mode. Power balls add to a count shown on the HUD's
// power bar; the count reaching `_powerBallsForEnable` starts power mode: for `_powerTime`
// unscaled seconds the sausage glows, its eyes and chosen parts grow, it cannot be killed
// (the sausage's own SetPowered) and breaks through breakables. A ball collected while
// powered buys back its share of the duration. Sticking on the fork ends it at once.
//
// Power mode runs in the component's routine; ForceStopPowerSausage() ends it from outside.
// OnPowerOff fires once per run of power mode, and never when it was not running.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/FieldsFwd.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine
class EyeController;
class PlayerController;
class PowerBar;

class PowerSausage final : public engine::Component {
public:
    static constexpr const char* TypeName = "PowerSausage";
    static constexpr const char* DIFFUSE_COLOR_NAME = "_DiffuseColor";
    void fields(engine::Fields& f);

    /// Power mode is on (set in the scene: the sausage starts powered).
    bool IsPowerSausage = false;

    /// Adds collected balls; enough of them start power mode, more during it move the
    /// countdown back by count / balls-for-enable of the duration (never below the start).
    void AddPowerBall(int count);
    /// Starts (or restarts) power mode with `startLerp` of its duration already used.
    void PowerOn(float startLerp = 0);
    /// Ends power mode at once and restores the look; nothing when it is not running.
    void ForceStopPowerSausage();

    int PowerBalls() const { return _powerBalls; }
    int PowerBallsForEnable() const { return _powerBallsForEnable; }
    /// Elapsed share of the running power mode, 0..1.
    float PowerLerp() const { return _powerLerp; }
    bool Running() const { return _running; }

    engine::Event<> OnPowerOn;
    engine::Event<> OnPowerOff;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    engine::Routine PowerRoutine(float startLerp);
    void ApplyLook(bool power);
    void SetEndWarning(bool on);
    PowerBar* Bar();

    engine::Ref<PowerBar> _powerBar;
    std::vector<engine::Ref<EyeController>> _eyes;
    int _powerBallsForEnable = 5;
    float _powerEyeSize = 90;
    float _powerTime = 30;
    engine::Color _powerPupilColor{1.0f, 0.78f, 0.1f, 1};
    engine::Ref<engine::Transform> _mouthTransform;
    float _powerMouthSize = 0.05f;
    std::vector<engine::Ref<engine::Transform>> _powerScaleTransforms;
    float _powerScaleSize = 130;
    engine::Ref<engine::ParticleSystem> _powerParticles, _endPowerParticles;
    float _endPowerLerp = 0.7f;
    std::vector<engine::Ref<engine::GameObject>> _powerObjects;
    float _defaultScaleSize = 100;
    float _defaultMouthSize = 0.025f;

    engine::Ref<PlayerController> _playerController;
    engine::Color _defaultPupilColor{1, 1, 1, 1};
    float _defaultPupilSize = 100;
    // Scales as authored: the power look multiplies them (sizes are percent of these).
    engine::Vec3 _mouthBaseScale{1};
    std::vector<engine::Vec3> _scaleBase;
    int _powerBalls = 0;
    float _powerLerp = 0;
    bool _running = false;  // the routine runs (between PowerOn and the stop)
    engine::RoutineHandle _routine;
    engine::EventToken _playerOffToken;
};
