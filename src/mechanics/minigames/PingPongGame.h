// PingPongGame: lets parachuting loads down over the ping-pong field, faster and more often
// as the game goes on. Progress runs from 0 to 1 over `_accelerationTime` unscaled seconds;
// a curve turns it into the blend between the slow, sparse start and the fast, dense end.
// Loads appear along a line `_width` either side of the spawner, never two in a row closer
// than a fifth of the line, swing as they fall and land below `_minY`. The spawner draws
// from its own source, started from the run's seed, so a level drops the same loads however
// it was reached (a jump, a playthrough from level 1, a restart).
#pragma once

#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/FieldsFwd.h"
#include "engine/data/SceneFile.h"

class PingPongParachute;

class PingPongGame final : public engine::Component {
public:
    static constexpr const char* TypeName = "PingPongGame";
    /// Two loads in a row are at least this far apart along the spawn line (0..1).
    static constexpr float MIN_SPAWN_GAP = 0.2f;
    void fields(engine::Fields& f);

    engine::Vec3 RightPosition() const;
    engine::Vec3 LeftPosition() const;
    /// Loads below this height land.
    float BottomPosition() const;
    /// Distance a load falls in one physics step now.
    float CurrentSpeed() const;
    /// Real seconds until the next load now.
    float CurrentSpawnInterval() const;
    float Progress() const { return _time; }
    /// Where along the spawn line (0..1) the last load appeared.
    float PreviousPosition() const { return _previosPosition; }
    int FallingCount() const { return int(_spawnedObjects.size()); }

private:
    void Start() override;
    void FixedUpdate() override;
    engine::Routine Spawning();
    void Spawn();
    float Blend() const;

    float _minSpeed = 1, _maxSpeed = 10;
    engine::Curve _speedCurve;
    float _accelerationTime = 20;
    float _minSpawnInterval = 1, _maxSpawnInterval = 0.1f;
    std::vector<engine::Template> _spawnObjects;
    float _width = 0;
    float _minY = 0;
    float _rotateAmplitude = 1, _rotateSpeed = 1;

    std::vector<engine::Ref<PingPongParachute>> _spawnedObjects;
    std::vector<float> _spawnedObjectRotationOffset;
    float _time = 0;
    float _previosPosition = 0;
    static constexpr std::uint64_t SALT = 0x70696e67u;  // its own sequence, apart from the run's
    engine::RandomStream _random;
};
