// NavigationAgentBase: a walker on the level's navigation surface. It goes to a point or
// follows a transform, turns smoothly towards the next corner of its path, slows down and
// turns on the spot when the path bends sharply, and carries an obstacle of its own that
// carves it a hole in the surface, so other walkers go around it. The path is looked up
// from a point just ahead of the walker (outside its own hole), trying to its right and
// then behind it when the point ahead is off the surface.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshObstacle.h"


struct CarveSettings {
    engine::Vec3 Center{0};
    float Radius = 0.2f;
    float Height = 1;
    bool Carving = true;
    void fields(engine::Fields& f);
};

struct MoveSettings {
    float _rotateSpeed = 5;
    float _speed = 5;
    float _acceleration = 2;
    float _stopDistance = 0.5f;
    float _minMoveDot = 0.5f;
    bool _updateInFixedStep = false;  // advance each physics step instead of each frame
    void fields(engine::Fields& f);
};

class NavigationAgentBase : public engine::Component {
public:
    static constexpr const char* OBSTACLE_NAME = "Obstacle";
    void fields(engine::Fields& f);

    /// Fired when the walker arrives.
    engine::Event<> OnGotPosition;

    /// Goes to `target`; with `lockToTarget` keeps re-aiming at it as it moves (and with
    /// `allwaysFollow` sets off again after arriving once it moves away). True when a path
    /// was found.
    bool GoTo(engine::Transform* target, bool lockToTarget, bool allwaysFollow);
    /// Goes to a point, keeping any locked target.
    bool GoTo(const engine::Vec3& target);
    /// Looks up the path to the target (three tries); true when one was found.
    bool CalculatePath();
    /// One advance by `timeDelta` seconds: arrive, re-aim, move.
    void UpdateAgent(float timeDelta);
    /// Turns towards the path and walks along it when facing it well enough.
    void Move(float timeDelta);
    /// Adds the child "Obstacle" with a fresh obstacle (centre zero, radius 0.2, height 1,
    /// carving), unless there is one.
    void CreateObstacle();
    /// Makes the obstacle a capsule of the settings' size that carves also while moving.
    void ConfigureObstacle();

    /// The settings' radius plus the agent radius of the surface (and a little).
    float Offset() const;
    bool NotNearLockedTarget() const;
    bool IsMoving = false;
    float CurrentSpeed() const { return _currentSpeed; }
    const std::vector<engine::Vec3>& Points() const { return _points; }
    const engine::Vec3& TargetPosition() const { return _targetPosition; }
    MoveSettings& Settings() { return _moveSettings; }
    CarveSettings& Carve() { return _carveSettings; }

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    CarveSettings _carveSettings;
    MoveSettings _moveSettings;
    engine::Vec3 _targetPosition{0};
    std::vector<engine::Vec3> _points;
    engine::Ref<engine::Transform> _lockedTarget;
    bool _allwaysFollow = false;
    float _currentSpeed = 0;
    engine::Ref<engine::NavMeshObstacle> _navMeshObstacle;
};
