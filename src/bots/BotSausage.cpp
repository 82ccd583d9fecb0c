#include "src/bots/BotSausage.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/data/FieldCodecs.h"
#include "src/bots/RaceRandom.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "src/bots/BotPathCalculator.h"
#include "src/core/Debug.h"
#include "src/player/camera/IGameCameras.h"
#include "src/player/sausage/PlayerController.h"

PlayerController* BotSausage::Bot() {
    if (!_bot) _bot = GetComponent<PlayerController>();
    return _bot.Get();
}

engine::Vec3 BotSausage::BotCenter() {
    PlayerController* bot = Bot();
    engine::Transform* centre = bot ? bot->GetBodyCenterTransform() : nullptr;
    return centre ? centre->position() : engine::Vec3(0);
}

void BotSausage::Awake() {
    PlayerController* bot = Bot();
    if (!bot) {
        Debug::LogWarning("BotSausage '" + gameObject().name + "' has no sausage to drive");
        return;
    }
    bot->SetIsBot(true);
    // The eyes look where the bot is going, at an empty object placed ahead of it.
    if (engine::World* world = engine::World::Current()) {
        engine::GameObject* target = world->CreateObject(EYE_TARGET_NAME, gameObject().scene());
        _eyeTarget = &target->transform();
        bot->SetLookTransform(_eyeTarget.Get());
    }
}

void BotSausage::OnDestroy() {
    if (_eyeTarget) engine::Object::Destroy(&_eyeTarget->gameObject());
}

void BotSausage::Start() {
    // The game service prepares only the player's sausages; a bot's body needs the same
    // sizing step, or a sausage placed at a scale keeps joints set for the unscaled pose
    // and lies crumpled. Its camera is left alone.
    if (PlayerController* bot = Bot()) bot->ApplySize(bot->CurrentSizeType, true, true);
    TakePath();
}

void BotSausage::TakePath() {
    if (_inited) return;
    _inited = true;
    if (_pathCalculator) _data = _pathCalculator->GetData();
    if (_data.PathPoints.empty())
        Debug::LogWarning("BotSausage '" + gameObject().name + "': no path to race along; it stays put");
}

void BotSausage::FixedUpdate() {
    Step();
}

void BotSausage::Step() {
    if (!_inited || !HasPath()) return;
    if (IGameCameras* cameras = GameCamerasRegistry::Current())
        if (cameras->IsCameraTransition()) return;
    PlayerController* bot = Bot();
    if (!bot) return;

    Steer();
    const engine::Vec3 centre = BotCenter();
    if (_eyeTarget) {
        const engine::Vec2 d = bot->Direction();
        _eyeTarget->SetPosition(centre + 2.0f * engine::Vec3(d.x, d.y, 0));
    }

    // The bot's own real-time clock, advanced by the real time each physics step stands for:
    // the same pace as the wall clock, but counted in steps, so a race repeats exactly
    // however the frames of the run before it fell.
    const float timeScale = engine::Time::timeScale();
    if (timeScale > 0) _realTime += engine::Time::fixedDeltaTime() / timeScale;
    if (_realTime <= _lastSwipeTime) return;
    _lastSwipeTime = _realTime + RaceRandom::Range(_swipeDelay.x, _swipeDelay.y);
    const float magnitude = RaceRandom::Range(_swipePower.x, _swipePower.y);
    engine::Transform* point = _data.PathPoints[std::size_t(_currentPointId)].Get();
    if (!point) return;  // a waypoint removed during the level: wait for the next step
    const engine::Vec3 to = point->position() - centre;
    const float length = glm::length(to);
    const engine::Vec3 direction = length > 1e-6f ? to / length : engine::Vec3(0, 1, 0);
    bot->Move(magnitude, centre, {direction.x, direction.y});
    OnSwipe.Raise(magnitude, {direction.x, direction.y});
}

void BotSausage::Steer() {
    const engine::Vec3 centre = BotCenter();
    const int last = int(_data.PathPoints.size()) - 1;
    auto distanceTo = [&](int i) {
        engine::Transform* p = _data.PathPoints[std::size_t(i)].Get();
        return p ? glm::distance(centre, p->position()) : 1e9f;
    };

    const float d = distanceTo(_currentPointId);
    if (d < _data.MinNextPointDistance) {
        if (_currentPointId < last) {
            ++_currentPointId;
            _previousPointChanged = false;
        }
    } else if (!_previousPointChanged && d > _data.MaxNextPointDisance && _currentPointId > 0) {
        --_currentPointId;
        _previousPointChanged = true;
    }

    // Thrown forward: the first later waypoint already within reach becomes the one to aim at.
    for (int i = _currentPointId + 1; i <= last; ++i)
        if (distanceTo(i) < _data.MinNextPointDistance) {
            _currentPointId = i;
            break;
        }
}

void BotSausage::fields(engine::Fields& f) { f("_pathCalculator", _pathCalculator)("_swipeDelay", _swipeDelay)("_swipePower", _swipePower); }
