#include "src/mechanics/launchers/TrampolineObject.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "src/core/config/Configs.h"
#include "src/game/audio/GameSound.h"
#include "src/game/feedback/Haptics.h"
#include "src/player/face/EyeController.h"
#include "src/player/sausage/PlayerController.h"

namespace GameManagement {

using engine::Vec2;
using engine::Vec3;

namespace {

// The pause between bounces is shared by every trampoline of a world. It lives with the
// world rather than in a process-wide static: a world's real-time clock starts at 0, and a
// bounce time left over from an earlier world would hold the next one's puddings still.
struct BouncePause final : engine::WorldSystem {
    float lastBounceTime = -1e9f;
};

BouncePause* Pause() {
    engine::World* world = engine::World::Current();
    return world ? &world->OwnedSystem<BouncePause>() : nullptr;
}

Vec2 Reflect(Vec2 v, Vec2 n) { return v - 2 * glm::dot(v, n) * n; }

Vec2 Flat(const Vec3& v) { return {v.x, v.y}; }

Vec2 Normalised(Vec2 v) {
    float l = glm::length(v);
    return l > 0 ? v / l : Vec2(0);
}

}  // namespace

float TrampolineObject::LastBounceTime() {
    BouncePause* pause = Pause();
    return pause ? pause->lastBounceTime : -1e9f;
}

TrampolineObject::Bounce TrampolineObject::BounceFor(Vec2 travel, float speed, Vec2 up, Vec2 contactNormal,
                                                      float bounceMagnitude, float minReflectAngle) {
    Bounce b;
    Vec2 r = Reflect(travel, up);
    float cosine = glm::dot(r, up);
    if (cosine > minReflectAngle) {
        // A blend from the pudding's axis towards the true reflection; with a positive
        // minimum k passes 1 for every accepted cosine, so the bounce is the pudding's own
        // magnitude along the reflection.
        float k = minReflectAngle != 0 ? cosine * (1 - minReflectAngle) / minReflectAngle + minReflectAngle : 1;
        k = engine::math::Clamp01(k);
        b.magnitude = engine::math::Lerp(speed, bounceMagnitude, k);
        b.direction = up + (r - up) * k;
    } else {
        // Grazing: the pudding only turns the sausage off its surface at its own speed.
        b.magnitude = speed;
        b.direction = Reflect(travel, contactNormal);
    }
    return b;
}

void TrampolineObject::Start() {
    if (_topPoint) _initTopPosition = _topPoint->localPosition();
    GlanceEyes();
}

void TrampolineObject::GlanceEyes() {
    for (EyeController* eye : {leftEye.Get(), rightEye.Get()}) {
        if (!eye) continue;
        eye->xEye = engine::Random::Range(-1.0f, 1.0f);
        eye->yEye = engine::Random::Range(-1.0f, 1.0f);
    }
}

void TrampolineObject::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.collider) return;
    // A body part of any sausage (player or bot) bounces.
    engine::Transform* parent = collision.collider->transform().parent();
    if (!parent) return;
    PlayerController* player = parent->gameObject().GetComponentInParent<PlayerController>();
    if (!player || player->IsDead() || player->OnFork()) return;
    Touched(*player, collision);
}

void TrampolineObject::Touched(PlayerController& player, const engine::Collision& collision) {
    BouncePause* pause = Pause();
    float now = engine::Time::realtimeSinceStartup();
    if (pause && now - pause->lastBounceTime >= DELAY_BETWEEN_BOUNCES_IN_S) {
        Vec3 point = collision.contacts.empty() ? player.Position() : collision.contacts[0].point;
        // (A reflection about a normal does not care which way the normal points.)
        Vec2 normal = collision.contacts.empty() ? Vec2(0, 1) : Normalised(Flat(collision.contacts[0].normal));
        float speed = collision.rigidbody ? glm::length(collision.rigidbody->velocity()) : player.Magnitude();
        Bounce b = BounceFor(player.Direction(), speed, Normalised(Flat(transform().up())), normal, bounceMagnitude,
                             _minReflectAngle);
        player.Move(b.magnitude, point, b.direction);
        pause->lastBounceTime = now;
        Haptics::PlayLimited(int(FeedbackHapticTypes::SoftImpact));
    }
    _playerDirection = player.Direction();
    if (_topPoint) _startTopPosition = _topPoint->localPosition();
    _fluctuationsActive = true;
    _t = 0;
    _a = _amplitude;
    GlanceEyes();
    GameSound::PlaySound(Configs::Game.Get().Audio_Pudding);
}

void TrampolineObject::Update() {
    float dt = engine::Time::deltaTime();
    if (_fluctuationsActive) {
        if (_t < 1) {
            _t += dt / _durationInS;
            constexpr float TWO_PI = 6.2831853f;
            float s = engine::math::Clamp01(1 - 0.5f * (1 + std::cos(TWO_PI * _frequency * _t) * (1 - _t)));
            Vec3 d(_playerDirection.x, _playerDirection.y, 0);
            Vec3 target = engine::math::Lerp(_initTopPosition - d * _a, _initTopPosition + d * _a, s);
            float w = _lerpPosition > 0 ? engine::math::Clamp01(_t / _lerpPosition) : 1;
            if (_topPoint) _topPoint->SetLocalPosition(engine::math::Lerp(_startTopPosition, target, w));
        } else {
            _fluctuationsActive = false;
        }
    }
    if (_midPoint && _topPoint && _botPoint) {
        Vec3 middle = (_topPoint->localPosition() + _botPoint->localPosition()) * 0.5f;
        _midPoint->SetLocalPosition(
            engine::math::Lerp(_midPoint->localPosition(), middle, engine::math::Clamp01(_midPointLerp * dt)));
    }
}

}  // namespace GameManagement

void GameManagement::TrampolineObject::fields(engine::Fields& f) {
    f("bounceMagnitude", bounceMagnitude)("manuallySetupNormal", manuallySetupNormal)("normal", normal);
    f("_frequency", _frequency)("_durationInS", _durationInS)("_lerpPosition", _lerpPosition);
    f("_amplitude", _amplitude)("_topPoint", _topPoint)("_topEndPoint", _topEndPoint);
    f("_midPoint", _midPoint)("_botPoint", _botPoint)("_minReflectAngle", _minReflectAngle);
    f("_midPointLerp", _midPointLerp)("leftEye", leftEye)("rightEye", rightEye);
}
