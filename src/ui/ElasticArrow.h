// ElasticArrow: the pointer that hangs from the victory screen's track above the row of
// multiplier boxes. While it runs, its animator places it along the track from the
// "PlayTime" parameter (0 at the left end, 1 at the right end); once stopped, the
// animator lets go and the arrow swings about its top like a pendulum, as hard as it was
// moving and dying away, until it hangs straight down at the chosen box.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class ElasticArrow final : public engine::Component {
public:
    static constexpr const char* TypeName = "ElasticArrow";
    /// The animator parameter that scrubs the run along the track (the animator knows its
    /// parameters by name).
    static constexpr const char* PLAY_TIME_FLOAT = "PlayTime";

    void fields(engine::Fields& f);

    /// One frame of the arrow: running to `playTime` (0..1 along the track), or swinging
    /// out once `stoped`.
    void UpdateArrow(float deltaTime, float playTime, bool stoped);
    /// The arrow's turn about z in degrees, -180..180 (positive: the tip swings right).
    float Angle() const;
    /// Position units per frame the arrow moved last (x: along the track, right positive).
    const engine::Vec3& Velocity() const { return _currentVelocity; }
    float MaxAngle() const { return _maxAngle; }

private:
    void Awake() override;
    void OnEnable() override;
    /// The arrow's place in swing units: reference canvas pixels over _pixelsPerUnit.
    engine::Vec3 ReadPosition() const;

    engine::Ref<engine::Animator> _animator;
    float _stopAmplitudeSpeed = 20;  // radians of swing phase per second
    float _stopDamping = 0.05f;      // share of the swing lost per frame
    float _maxAngle = 35;            // degrees, the widest swing
    // A raw per-frame move in canvas pixels (up to about 16 mid-track at 60 frames a
    // second) times _maxAngle would be hundreds of degrees. Measuring the position in units
    // of this many reference pixels makes a mid-track stop swing about the full _maxAngle
    // and a slow stop near the ends a gentle few degrees; reference pixels are the same on
    // every window size. The angle is clamped as well, so a long frame (a slow machine)
    // never swings the arrow past _maxAngle.
    float _pixelsPerUnit = 16;
    engine::Vec3 _currentVelocity{0, 0, 0};
    engine::Vec3 _lastPosition{0, 0, 0};
    engine::Vec3 _currentPosition{0, 0, 0};
    float _sinTime = 0;
};
