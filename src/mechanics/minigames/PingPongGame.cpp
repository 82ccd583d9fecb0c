/*
 * Runs the ping-pong field from two loops that share `_time`, the progress from 0 to 1. The
 * Spawning routine creates loads at an interval that follows progress, while FixedUpdate advances
 * progress and moves each load down until it passes the bottom height. Loads sit in two parallel
 * lists, one of references and one of swing offsets, so both must grow and shrink together. Once a
 * load has landed, its own component takes over and the spawner drops it.
 */
#include "src/mechanics/minigames/PingPongGame.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "src/core/Debug.h"
#include "src/mechanics/minigames/PingPongParachute.h"

using engine::Vec3;

Vec3 PingPongGame::RightPosition() const { return transform().position() + Vec3(_width, 0, 0); }
Vec3 PingPongGame::LeftPosition() const { return transform().position() - Vec3(_width, 0, 0); }
float PingPongGame::BottomPosition() const { return transform().position().y + _minY; }

// Without a curve the blend follows progress itself.
float PingPongGame::Blend() const { return _speedCurve.empty() ? _time : _speedCurve.Evaluate(_time); }

// Halfway through the blend, speeds of 1 and 10 give 5.5 units per second, or 0.11 units in a step
// of 0.02 s.
float PingPongGame::CurrentSpeed() const {
    return engine::Time::fixedDeltaTime() * engine::math::Lerp(_minSpeed, _maxSpeed, Blend());
}

// Here min and max mean start and end of the game, not smaller and larger: the defaults run from 1
// s down to 0.1 s.
float PingPongGame::CurrentSpawnInterval() const {
    return engine::math::Lerp(_minSpawnInterval, _maxSpawnInterval, Blend());
}

void PingPongGame::Start() {
    if (_spawnObjects.empty()) {
        Debug::LogWarning("PingPongGame on " + gameObject().name + " has nothing to spawn");
        return;
    }
    _random = engine::RandomStream(engine::Random::Seed() ^ SALT);
    StartRoutine(Spawning());
}

engine::Routine PingPongGame::Spawning() {
    while (true) {
        Spawn();
        // The interval is worked out anew after each spawn, so the pace follows progress.
        co_await engine::RealSeconds(CurrentSpawnInterval());
    }
}

void PingPongGame::Spawn() {
    // Redraws until the gap is kept: after 0.5, draws between 0.3 and 0.7 are refused. The refused
    // band covers at most 0.4 of the line, so a valid spot exists. The previous position starts at
    // 0, which keeps the first load off the left end too.
    float a = _random.Range(0.0f, 1.0f);
    while (std::fabs(a - _previosPosition) < MIN_SPAWN_GAP) a = _random.Range(0.0f, 1.0f);
    _previosPosition = a;
    const engine::Template& t = _spawnObjects[std::size_t(_random.Range(0, int(_spawnObjects.size())))];
    Vec3 at = engine::math::Lerp(LeftPosition(), RightPosition(), a);
    engine::GameObject* g = engine::Instantiate(t, at, engine::Quat(1, 0, 0, 0), transform().parent());
    PingPongParachute* p = g ? g->GetComponent<PingPongParachute>() : nullptr;
    if (!p) {
        // Without its parachute component nothing would move or clear the new object, so it goes
        // at once.
        if (g) engine::Object::Destroy(g);
        Debug::LogWarning("PingPongGame: a spawn template without a PingPongParachute");
        return;
    }
    // Later loads get smaller canopies: progress 0.3 passes 0.7, and progress 0.9 passes 0.1,
    // which means no canopy.
    p->Init(1 - _time);
    _spawnedObjects.emplace_back(p);
    _spawnedObjectRotationOffset.push_back(float(_random.Range(0, 90)));
}

void PingPongGame::FixedUpdate() {
    // Progress runs on unscaled time: slow motion does not hold the game back.
    float scale = engine::Time::timeScale();
    // Dividing undoes the time scale: at scale 0.5 a step of 0.01 counts as 0.02. A scale of 0
    // skips the division.
    float unscaledStep = scale > 0 ? engine::Time::fixedDeltaTime() / scale : engine::Time::fixedDeltaTime();
    // With 20 s of acceleration a 0.02 step adds 0.001. A time of zero or less jumps straight to
    // full progress.
    if (_time < 1) _time = _accelerationTime > 0 ? std::fmin(1.0f, _time + unscaledStep / _accelerationTime) : 1;
    float step = CurrentSpeed();
    float now = engine::Time::realtimeSinceStartup();
    for (std::size_t i = 0; i < _spawnedObjects.size(); ++i) {
        PingPongParachute* p = _spawnedObjects[i].Get();
        if (!p || p->OnGround()) {
            // Gone or landed: out of the lists; the others wait for the next step.
            _spawnedObjects.erase(_spawnedObjects.begin() + std::ptrdiff_t(i));
            // The same index leaves both lists, or later loads would swing with a neighbour's
            // offset.
            _spawnedObjectRotationOffset.erase(_spawnedObjectRotationOffset.begin() + std::ptrdiff_t(i));
            break;
        }
        engine::Transform& t = p->transform();
        t.SetPosition(t.position() - Vec3(0, step, 0));
        float swing = std::sin(now * _rotateSpeed + _spawnedObjectRotationOffset[i]) * _rotateAmplitude;
        // The swing is a turn added to the current rotation each step, not an absolute angle.
        t.SetLocalRotation(t.localRotation() * engine::math::Euler({0, 0, swing}));
        // The landed load stays listed until a later step sees OnGround and removes it.
        if (t.position().y < BottomPosition()) p->Disconnect();
    }
}

void PingPongGame::fields(engine::Fields& f) {
    f("_minSpeed", _minSpeed)("_maxSpeed", _maxSpeed)("_speedCurve", _speedCurve);
    f("_accelerationTime", _accelerationTime)("_minSpawnInterval", _minSpawnInterval);
    f("_maxSpawnInterval", _maxSpawnInterval)("_spawnObjects", _spawnObjects)("_width", _width)("_minY", _minY);
    f("_rotateAmplitude", _rotateAmplitude)("_rotateSpeed", _rotateSpeed);
}
