// BotSausage: the driver of a race's computer-controlled sausage. It never touches the
// physics itself: at random intervals it swipes with the sausage's own launch operation
// (the one trampolines use), at a random strength, towards the next waypoint of the path
// its route handed it. A waypoint nearer than the path's minimum distance is reached; one
// farther than its maximum is lost, and the bot steps back one waypoint (once, until it
// next moves forward); a bot thrown ahead skips the waypoints it has passed.
//
// Being attached makes the sausage a bot (SausageDriver). It does not check for death or
// the fork: a dead sausage's object is off and stops running, and the fork holds one that
// landed. During a camera introduction it neither steers nor swipes.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "src/bots/BotPathCalculator.h"
#include "src/player/sausage/PlayerController.h"
#include "src/bots/BotPathData.h"
#include "src/player/sausage/SausageDriver.h"


class BotSausage final : public SausageDriver {
public:
    static constexpr const char* TypeName = "BotSausage";
    static constexpr const char* EYE_TARGET_NAME = "botEyeTarget";

    void fields(engine::Fields& f);

    PlayerController* Bot();
    /// The position of the sausage's body centre (origin when it has none).
    engine::Vec3 BotCenter();
    const BotPathData& Data() const { return _data; }
    int CurrentPointId() const { return _currentPointId; }
    bool Inited() const { return _inited; }
    /// False when the route gave no path (the bot stays put).
    bool HasPath() const { return !_data.PathPoints.empty(); }
    engine::Transform* EyeTarget() const { return _eyeTarget.Get(); }

    /// Raised at each swipe with its strength and direction (x, y).
    engine::Event<float, engine::Vec2> OnSwipe;

    /// One driving step (what every physics step runs): steer along the path, aim the
    /// eyes, swipe when due.
    void Step();

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void TakePath();
    void Steer();

    engine::Ref<PlayerController> _bot;
    engine::Ref<BotPathCalculator> _pathCalculator;
    engine::Vec2 _swipeDelay{0.2f, 0.5f};  // seconds of real time between swipes (min, max)
    engine::Vec2 _swipePower{0.5f, 1.5f};  // swipe strength (min, max); the launch caps it at 1
    BotPathData _data;
    engine::Ref<engine::Transform> _eyeTarget;
    int _currentPointId = 0;
    float _lastSwipeTime = 0;  // on the bot's clock (_realTime) when the next swipe may come
    float _realTime = 0;       // real seconds of racing, counted by physics steps
    bool _previousPointChanged = false;
    bool _inited = false;
};
