// BalloonLift: how a balloon floats. Empty, it bobs where the level put it; with a sausage
// on its hook it rises at _riseSpeed until it is _maxRise above its start and hovers there;
// cut loose, it drifts up and away and is removed far above. It moves its object (the
// kinematic bodies of the balloon, its string and its hook travel with it), so the ride is
// the same on every run.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/data/FieldsFwd.h"

class BalloonLift final : public engine::Component {
public:
    static constexpr const char* TypeName = "BalloonLift";
    /// How far above its start a freed balloon goes before it is removed.
    static constexpr float AWAY = 40;

    void fields(engine::Fields& f);
    /// Height gained above the start (without the bob).
    float Risen() const { return _risen; }

private:
    void Start() override;
    void FixedUpdate() override;

    float _riseSpeed = 2;
    float _maxRise = 10;
    float _bobAmplitude = 0.25f;
    float _bobPeriod = 2.4f;
    engine::Vec3 _start{0};
    float _risen = 0;
    float _clock = 0;
};
