// PlayerController: arming, holding and releasing a swipe, and the launch force that spreads
// a swipe over the body parts so that the grabbed part leads.
#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "src/core/GameplayEvents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/game/audio/GameSound.h"
#include "src/player/sausage/PlayerController.h"

using engine::Vec2;
using engine::Vec3;

namespace {
bool HoldControl() {
    return Configs::Remote.Get().Data.HoldControl;
}
Vec2 Flat(const Vec3& v) {
    return {v.x, v.y};
}
}  // namespace

Vec3 PlayerController::InScreenWidths(Vec2 p) {
    float w = float(std::max(1, engine::Screen::width()));
    return {p.x / w, p.y / w, 0};
}

int PlayerController::FindClosestToTouchBodyPart(const Vec3& point) const {
    int best = -1;
    float bestDistance = 0;
    for (std::size_t i = 0; i < _bodyParts.size(); ++i) {
        if (!_bodyParts[i]) continue;
        Vec3 d = _bodyParts[i]->transform().position() - point;
        float distance = glm::dot(d, d);
        if (best < 0 || distance < bestDistance) {  // strict: the lower index wins a tie
            best = int(i);
            bestDistance = distance;
        }
    }
    return best;
}

void PlayerController::StartSwipeMovement(Vec2 pixel) {
    if (!_active) return;
    int grabbed = -1;
    if (!_isDead && !_stickedOnFork) {
        _startSwipePosition = _lastSwipePosition = InScreenWidths(pixel);
        _swipeSpeed = 0;
        if (engine::Camera* camera = engine::Camera::main()) {
            // At a depth of minus the camera's z: the play plane z = 0 for a camera looking along +z.
            Vec3 world = camera->ScreenToWorldPoint({pixel.x, pixel.y, -camera->transform().position().z});
            grabbed = FindClosestToTouchBodyPart(world);
        } else {
            grabbed = _bodyParts.size() > 2 ? 2 : FindClosestToTouchBodyPart(Position());
        }
    }
    _closestBodyPartIndex = grabbed;
}

void PlayerController::HoldSwipeMovement(Vec2 pixel) {
    if (!_active || !HoldControl() || _closestBodyPartIndex < 0) return;
    Vec3 p = InScreenWidths(pixel);
    float dt = engine::Time::deltaTime();
    float travelled = glm::length(p - _lastSwipePosition);
    _swipeSpeed = dt > 0 ? travelled / dt : 0;
    if (p != _lastSwipePosition) {
        _swipeDirection = glm::normalize(p - _lastSwipePosition);
        _lastSwipePosition = p;
    }
    if (_hook) LetGo(Flat(_swipeDirection));
    // The distance the finger travelled this frame, in screen widths.
    Move(_swipeSpeed * dt, Flat(_swipeDirection), _closestBodyPartIndex, false);
}

void PlayerController::EndSwipeMovement(Vec2 pixel) {
    if (!_active || BlockInput || _closestBodyPartIndex < 0) return;
    GameSettings& settings = Configs::Game.Get();
    Vec3 p = InScreenWidths(pixel);
    float distance = glm::length(p - _startSwipePosition);
    float power = settings.MaxSwipeDistance > 0 ? distance / settings.MaxSwipeDistance : 0;
    if (!HoldControl()) {
        if (distance > 0) _swipeDirection = (p - _startSwipePosition) / distance;
    } else if (_swipeSpeed < 0.05f) {
        return;  // the finger had stopped: the forces given while it moved stay applied
    }
    if (power < settings.DeadZone) return;
    if (_hook) LetGo(Flat(_swipeDirection));
    Move(power, Flat(_swipeDirection), _closestBodyPartIndex, true);
    _closestBodyPartIndex = -1;

    GameSound::PlaySound(settings.Audio_Swipe);
    GameplayEvents::SausageSwiped.Raise(Flat(_swipeDirection));
}

bool PlayerController::Move(float magnitude, const Vec3& point, const Vec2& direction) {
    Move(magnitude, direction, FindClosestToTouchBodyPart(point), true);
    return true;
}

void PlayerController::Move(float magnitude, const Vec2& direction, int grabbed, bool zeroVelocity) {
    const GameSettings& settings = Configs::Game.Get();
    const std::size_t n = _bodyParts.size();
    if (n == 0) return;

    // A sausage that turned fast in the last step spreads its force by the second table.
    float r = settings.MaxFrameRotationValue > 0
                  ? std::min(_rotationDelta / settings.MaxFrameRotationValue, 1.0f)
                  : 1.0f;
    auto at = [](const std::vector<float>& table, std::size_t k) {
        return k < table.size() ? table[k] : 0.0f;
    };
    std::vector<float> w(n);
    float sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t k = std::size_t(std::abs(int(i) - grabbed));
        w[i] = engine::math::Lerp(at(settings.NoRotationWeights, k), at(settings.MaxRotationWeights, k), r);
        sum += w[i];
    }
    if (sum <= 0) {  // tables missing: spread evenly rather than not at all
        std::fill(w.begin(), w.end(), 1.0f);
        sum = float(n);
    }

    float force = std::min(magnitude, 1.0f) * settings.MaxForcePower;
    // Size factor: mass 0 -> 4, default mass -> 1 (a half-size sausage gets 2.5).
    float b = 1;
    engine::Rigidbody* centre = GetBodyCenterRigidbody();
    if (!SausageSizeChangedByDebug && centre && _defaultMass > 0) b = 4 - 3 * (centre->mass() / _defaultMass);
    if (b <= 0) b = 1;
    // Dividing by the clamped time scale keeps a launch as strong in slow motion.
    float timeScale = engine::math::Clamp01(engine::Time::timeScale());
    if (timeScale <= 0) timeScale = 1;

    for (std::size_t i = 0; i < n; ++i) {
        engine::Rigidbody* part = _bodyParts[i];
        if (!part) continue;
        if (zeroVelocity) part->SetVelocity(Vec3(0));
        part->AddForce(Vec3(direction.x, direction.y, 0) * force * (w[i] / sum) / timeScale / b,
                       engine::ForceMode::Force);
    }
    _isMoving = true;
    _isResting = false;
    _lastHitSoundTime = engine::Time::time();
}
