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
#include "src/player/sausage/SwipeAim.h"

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

Vec3 PlayerController::InSwipeUnits(Vec2 pixel) {
    return SwipeAim::ToSwipeUnits(pixel, {float(engine::Screen::width()), float(engine::Screen::height())});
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
    _fingerDown = true;
    _fingerPixel = pixel;
    if (!_active) return;
    int grabbed = -1;
    if (!_isDead && !_stickedOnFork) {
        _startSwipePosition = _lastSwipePosition = InSwipeUnits(pixel);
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
    _fingerPixel = pixel;  // the aim guide follows the finger in every control mode
    if (!_active || !HoldControl() || _closestBodyPartIndex < 0) return;
    Vec3 p = InSwipeUnits(pixel);
    float dt = engine::Time::deltaTime();
    float travelled = glm::length(p - _lastSwipePosition);
    _swipeSpeed = dt > 0 ? travelled / dt : 0;
    if (p != _lastSwipePosition) {
        _swipeDirection = glm::normalize(p - _lastSwipePosition);
        _lastSwipePosition = p;
    }
    if (_hook && !_hangLocked) LetGo(Flat(_swipeDirection));
    // The distance the finger travelled this frame, in screen widths.
    Move(_swipeSpeed * dt, Flat(_swipeDirection), _closestBodyPartIndex, false);
}

void PlayerController::EndSwipeMovement(Vec2 pixel) {
    _fingerDown = false;
    _fingerPixel = pixel;
    if (!_active || BlockInput || _closestBodyPartIndex < 0) return;
    GameSettings& settings = Configs::Game.Get();
    SwipeAim::Aim aim =
        SwipeAim::FromSwipe(_startSwipePosition, InSwipeUnits(pixel), settings.MaxSwipeDistance, settings.DeadZone);
    if (!HoldControl()) {
        if (aim.distance > 0) _swipeDirection = Vec3(aim.direction, 0);
    } else if (_swipeSpeed < 0.05f) {
        return;  // the finger had stopped: the forces given while it moved stay applied
    }
    if (!aim.launches) return;
    if (_hook && !_hangLocked) LetGo(Flat(_swipeDirection));
    Move(aim.power, Flat(_swipeDirection), _closestBodyPartIndex, true);
    _closestBodyPartIndex = -1;

    GameSound::PlaySound(settings.Audio_Swipe);
    GameplayEvents::SausageSwiped.Raise(Flat(_swipeDirection));
}

bool PlayerController::PreviewLaunch(LaunchPreview& out) const {
    // Only a swipe that a release will launch as a whole; hold control launches as it goes.
    if (!_fingerDown || !_active || BlockInput || _closestBodyPartIndex < 0 || _isDead || _stickedOnFork ||
        HoldControl())
        return false;
    const GameSettings& settings = Configs::Game.Get();
    out.aim = SwipeAim::FromSwipe(_startSwipePosition, InSwipeUnits(_fingerPixel), settings.MaxSwipeDistance,
                                  settings.DeadZone);
    out.grabbed = _closestBodyPartIndex;
    // The launch sets every part still and gives the chain one physics step of force: the
    // centre of mass leaves with that step's impulse over the chain's mass.
    float mass = 0;
    Vec3 weighted(0);
    for (const auto& part : _bodyParts) {
        if (!part) continue;
        mass += part->mass();
        weighted += part->position() * part->mass();
    }
    if (mass <= 0) return false;
    out.centre = weighted / mass;
    float force = SwipeAim::LaunchForce(out.aim.power, settings.MaxForcePower) / LaunchTimeScale() / SizeFactor();
    // Under the dead zone a release launches nothing.
    out.velocity = out.aim.launches ? Vec3(out.aim.direction, 0) * (force * engine::Time::fixedDeltaTime() / mass)
                                    : Vec3(0);
    return true;
}

float PlayerController::SizeFactor() const {
    // Mass 0 -> 4, default mass -> 1 (a half-size sausage gets 2.5).
    float b = 1;
    engine::Rigidbody* centre = GetBodyCenterRigidbody();
    if (!SausageSizeChangedByDebug && centre && _defaultMass > 0) b = 4 - 3 * (centre->mass() / _defaultMass);
    if (b <= 0) b = 1;
    return b;
}

float PlayerController::LaunchTimeScale() {
    // Dividing by the clamped time scale keeps a launch as strong in slow motion.
    float timeScale = engine::math::Clamp01(engine::Time::timeScale());
    if (timeScale <= 0) timeScale = 1;
    return timeScale;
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

    float force = SwipeAim::LaunchForce(magnitude, settings.MaxForcePower);
    float b = SizeFactor();
    float timeScale = LaunchTimeScale();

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
