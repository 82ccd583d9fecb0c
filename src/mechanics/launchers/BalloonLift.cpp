/*
 * Moves a balloon by writing its whole position in each physics step: the start point plus the
 * height gained plus a sine bob. As the bob is not added to the stored height, it cannot build up
 * into drift.
 */
#include "src/mechanics/launchers/BalloonLift.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "src/mechanics/launchers/Balloon.h"

void BalloonLift::Start() { _start = transform().position(); }

void BalloonLift::FixedUpdate() {
    float dt = engine::Time::fixedDeltaTime();
    _clock += dt;
    auto* balloon = GetComponent<GameManagement::Balloon>();
    if (balloon && balloon->Freed()) {
        // Freed, it climbs half as fast again and ignores _maxRise: a speed of 2 becomes 3 units
        // per second.
        _risen += _riseSpeed * 1.5f * dt;
        if (_risen > AWAY) {
            engine::Object::Destroy(&gameObject());
            return;
        }
    } else if (balloon && balloon->Carrying() && _risen < _maxRise) {
        _risen = std::min(_maxRise, _risen + _riseSpeed * dt);
    }
    constexpr float TWO_PI = 6.2831853f;
    float bob = _bobPeriod > 0 ? _bobAmplitude * std::sin(TWO_PI * _clock / _bobPeriod) : 0;
    transform().SetPosition(_start + engine::Vec3(0, _risen + bob, 0));
}

void BalloonLift::fields(engine::Fields& f) { f("_riseSpeed", _riseSpeed)("_maxRise", _maxRise)("_bobAmplitude", _bobAmplitude)("_bobPeriod", _bobPeriod); }
