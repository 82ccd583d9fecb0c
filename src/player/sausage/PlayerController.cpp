// PlayerController: lifecycle, Init, the per-step and per-frame bookkeeping and the stuck test.
#include "src/player/sausage/PlayerController.h"
#include "src/player/sausage/SausageDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Drawable.h"
#include "engine/render/TubeRenderer.h"
#include "src/core/GameplayEvents.h"
#include "src/core/Services.h"
#include "src/core/ServicesEvents.h"
#include "src/core/config/Configs.h"
#include "src/core/config/GameLayers.h"
#include "src/core/storage/Storage.h"
#include "src/player/face/EyeController.h"
#include "src/player/sausage/BodyPartController.h"

using engine::Vec3;

// The quoted keys, not the member names, identify the fields: "BodyParts" fills _bodyParts, so the
// member can be renamed as long as its key stays.
void PlayerController::fields(engine::Fields& f) {
    f("_isBot", _isBot)("happyFace", happyFace)("CurrentSizeType", CurrentSizeType);
    f("EyeLeft", EyeLeft)("EyeRight", EyeRight)("Mouth", Mouth)("MouthAnimation", MouthAnimation);
    f("MouthIdleAnimations", MouthIdleAnimations);
    f("MouthWinAnimations", MouthWinAnimations);
    f("MouthLoseAnimations", MouthLoseAnimations);
    f("BodyParts", _bodyParts)("_renderer", _renderer)("BodyColliders", _bodyColliders);
    f("DepenetrationCapsule", _depenetrationCapsule)("DebugDepenetration", DebugDepenetration);
    f("DontRespawn", DontRespawn)("BlockInput", BlockInput);
}

bool PlayerController::IsBot() const {
    // A driver counts from the moment it is attached, before any Awake has run, so the
    // player's Instance is never taken by a bot, whatever the order objects wake in.
    return _isBot || GetComponent<SausageDriver>() != nullptr;
}

// Setting the flag gives up Instance only when this sausage holds it, so another player's claim
// survives. Clearing the flag does not claim Instance again.
void PlayerController::SetIsBot(bool value) {
    _isBot = value;
    if (value && Instance.Get() == this) Instance.Reset();
}

engine::Collider* PlayerController::DepenetrationCapsule() const {
    return _depenetrationCapsule.Get();
}

engine::Transform* PlayerController::GetBodyCenterTransform() const {
    engine::Rigidbody* rb = GetBodyCenterRigidbody();
    return rb ? &rb->transform() : nullptr;
}

// Null when the chain has fewer than three parts or the third is gone, so callers check the
// result; Position falls back to the sausage's own transform.
engine::Rigidbody* PlayerController::GetBodyCenterRigidbody() const {
    return _bodyParts.size() > 2 ? _bodyParts[2].Get() : nullptr;
}

Vec3 PlayerController::Position() const {
    engine::Transform* centre = GetBodyCenterTransform();
    return centre ? centre->position() : transform().position();
}

// ---- Lifecycle ---------------------------------------------------------------------------

void PlayerController::Awake() {
    if (!IsBot()) Instance = this;
    // A short chain is only reported: Awake carries on, and the code that needs the centre skips
    // its work on null.
    if (_bodyParts.size() < 3)
        engine::Log::Error("PlayerController '" + gameObject().name +
                           "' needs at least three body parts, has " + std::to_string(_bodyParts.size()));
    // This is the z component of a quaternion, not an angle. Taking it here keeps the first
    // FixedUpdate from measuring a turn from zero.
    if (engine::Transform* centre = GetBodyCenterTransform()) _lastFrameRotation = centre->localRotation().z;
    _defaultScale = transform().localScale();
    if (!_bodyParts.empty() && _bodyParts[0]) _defaultMass = _bodyParts[0]->mass();
    // A missing part still gets a placeholder, so index i in both lists keeps matching
    // _bodyParts[i].
    for (auto& part : _bodyParts) {
        _partsLocalPositions.push_back(part ? part->transform().localPosition() : Vec3(0));
        _partsLocalRotations.push_back(part ? part->transform().localRotation() : engine::Quat(1, 0, 0, 0));
    }
    if (auto* skin = dynamic_cast<engine::TubeRenderer*>(_renderer.Get()))
        _defaultSkinRadius = skin->radius();
    // The face's own places on its part, so it can be drawn moved with the skin (the eye
    // components go on the fork; their objects stay).
    for (engine::GameObject* g : {EyeLeft ? &EyeLeft->gameObject() : nullptr, Mouth.Get(),
                                  EyeRight ? &EyeRight->gameObject() : nullptr})
        if (g) _facePlaces.push_back({&g->transform(), g->transform().localPosition()});
    Stuck.OnUpdatedEvent.Subscribe(this, &PlayerController::OnStuck);
}

void PlayerController::Start() {
    _rigidbodies = gameObject().GetComponentsInChildren<engine::Rigidbody>(true);
    // The chain's own parts never collide with each other, nor with the stand-in capsule.
    for (std::size_t i = 0; i < _bodyColliders.size(); ++i) {
        engine::Collider* a = _bodyColliders[i];
        if (!a) continue;
        // Starting at i + 1 visits each pair once and never pairs a collider with itself: three
        // colliders give 0-1, 0-2 and 1-2.
        for (std::size_t j = i + 1; j < _bodyColliders.size(); ++j)
            if (engine::Collider* b = _bodyColliders[j]) engine::Physics::IgnoreCollision(*a, *b);
        if (_depenetrationCapsule) engine::Physics::IgnoreCollision(*a, *_depenetrationCapsule);
    }
    if (_renderer) _defaultColor = _renderer->GetColor(DIFFUSE_COLOR_NAME);
}

void PlayerController::Init() {
    // A level without a fork leaves _forkTransform null, and the eyes are then given a null
    // target.
    engine::GameObject* fork = engine::GameObject::FindWithTag(FORK_TAG);
    _forkTransform = fork ? &fork->transform() : nullptr;
    PlayMouth(MouthIdleAnimations);
    SetLookTransform(_forkTransform);

    // The whole game runs at this pace; slow-motion gadgets change it from here.
    engine::Time::SetTimeScale(LEVEL_TIME_SCALE);
    // PreviewLaunch turns force into speed with this step length, so changing it changes launches:
    // a force of 100 on a chain of mass 5 gives 100 * 0.02 / 5 = 0.4.
    engine::Time::SetFixedDeltaTime(0.02f);

    SetFaceActive(Tavro::Storage::Storage::Data().ShowFaces);
    ApplySize(CurrentSizeType, true, false);

    SubscribeTouches();
    if (_hitTokens.empty()) {  // a second Init must not double the hit handler
        for (auto& part : _bodyParts) {
            if (!part) continue;
            if (auto* body = part->GetComponent<BodyPartController>())
                _hitTokens.push_back(
                    body->PartCollisionHappened.Subscribe(this, [this](float v) { PlayHitSound(v); }));
        }
    }
    // Set before the announcement, so listeners already see Inited() as true. Until then Update
    // does nothing.
    _inited = true;
    ServicesEvents::InitializePlayer(this, GetBodyCenterTransform());
}

void PlayerController::SubscribeTouches() {
    if (_touchesSubscribed) return;
    GameplayEvents::TouchStarted.Subscribe(this, &PlayerController::StartSwipeMovement);
    GameplayEvents::TouchHeld.Subscribe(this, &PlayerController::HoldSwipeMovement);
    GameplayEvents::TouchEnded.Subscribe(this, &PlayerController::EndSwipeMovement);
    _touchesSubscribed = true;
}

// Both OnDisable and OnDestroy call this; the flag makes the second call return at once.
void PlayerController::UnsubscribeTouches() {
    if (!_touchesSubscribed) return;
    _touchesSubscribed = false;
    GameplayEvents::TouchStarted.Unsubscribe(this, &PlayerController::StartSwipeMovement);
    GameplayEvents::TouchHeld.Unsubscribe(this, &PlayerController::HoldSwipeMovement);
    GameplayEvents::TouchEnded.Unsubscribe(this, &PlayerController::EndSwipeMovement);
}

// The touch events are global and would otherwise keep driving a disabled sausage.
void PlayerController::OnDisable() {
    UnsubscribeTouches();
}

void PlayerController::OnDestroy() {
    UnsubscribeTouches();
    Stuck.OnUpdatedEvent.Unsubscribe(this, &PlayerController::OnStuck);
}

// ---- Per step and per frame --------------------------------------------------------------

void PlayerController::FixedUpdate() {
    // Runs ahead of the Init check, so a stick animation advances even on a sausage that has not
    // been initialised.
    StepStickAnimation();
    // Bots pass without Init because it is called for non-bot sausages only, while Move still
    // needs their _rotationDelta.
    if (!IsBot() && !_inited) return;
    if (_isMoving) {
        // The velocities are summed, not averaged: five parts moving at 2 along x give a magnitude
        // of 10. Opposite motions cancel out, and at a zero sum the last direction is kept.
        Vec3 v(0);
        for (auto& part : _bodyParts)
            if (part) v += part->velocity();
        float length = glm::length(v);
        if (length > 0) _direction = {v.x / length, v.y / length};
        _magnitude = length;
    }
    if (engine::Transform* centre = GetBodyCenterTransform()) {
        // Move compares this change with MaxFrameRotationValue to blend its two weight tables. A
        // turn about z from 0 to 60 degrees takes the component from 0 to sin(30) = 0.5, a delta
        // of 0.5.
        float z = centre->localRotation().z;
        _rotationDelta = std::fabs(_lastFrameRotation - z);
        _lastFrameRotation = z;
    }
}

void PlayerController::Update() {
    if (!_inited) return;
    const GameSettings& settings = Configs::Game.Get();
    if (engine::Rigidbody* centre = GetBodyCenterRigidbody())
        if (glm::length(centre->velocity()) > settings.MinMovingVelocity) _isMoving = true;

    // The power-up drives the pupils itself while it runs.
    if (!IsPowered()) {
        // The share of the remaining gap closed this frame: at 0.02 seconds it is 0.3, so the
        // pupils ease towards the goal instead of jumping.
        float k = engine::Time::deltaTime() * 15;
        // While aiming, the eyes open at least as wide as the aim guide asks.
        float goal = std::max(_magnitude / 70 * 100, _aimPupils);
        // A magnitude of 35 gives a goal of 50. The default _aimPupils of -1 never wins, as the
        // magnitude is not negative. A near miss skips the easing and shuts the pupils to 0 at
        // once.
        for (EyeController* eye : Eyes()) {
            if (_isNearMiss)
                eye->pupilSize = 0;
            else
                eye->pupilSize = engine::math::Lerp(eye->pupilSize, goal, k);
        }
    }
    // Once dead or on the fork the test stops, so Stuck and the colliders it switches stay as the
    // last test left them.
    if (!_isDead && !_stickedOnFork) StuckTest();
    if (_stickedOnFork) RelaxSkin();
}

void PlayerController::StuckTest() {
    // Every layer except the body's own, or the rays between parts would hit the sausage itself.
    int mask = ~(1 << GameLayers::PlayerBody);
    bool blocked = false;
    // Written as i + 1 < size because size() - 1 would wrap around to a huge number on an empty
    // chain.
    for (std::size_t i = 0; i + 1 < _bodyParts.size(); ++i) {
        engine::Rigidbody* a = _bodyParts[i];
        engine::Rigidbody* b = _bodyParts[i + 1];
        if (!a || !b) continue;
        Vec3 from = a->position();
        Vec3 d = b->position() - from;
        float length = glm::length(d);
        // Two parts at the same point have no direction, and dividing by the length would give
        // NaN.
        if (length > 0) {
            engine::RaycastHit hit;
            // The ray ends at the next part, so obstacles beyond it do not count. Triggers are
            // ignored, and so is anything whose root carries the fork tag.
            if (engine::Physics::Raycast(from, d / length, hit, length, mask,
                                         engine::QueryTriggerInteraction::Ignore) &&
                hit.collider && !hit.collider->transform().root().gameObject().CompareTag(FORK_TAG))
                blocked = true;
        }
        Stuck.SetValue(blocked);
    }
}

// Swaps the part colliders for the single capsule and back. StuckTest casts from rigid body
// positions, so it keeps working while the part colliders are off and can still see the chain come
// free.
void PlayerController::OnStuck(bool stuck) {
    for (auto& c : _bodyColliders)
        if (c) c->SetEnabled(!stuck);
    if (_depenetrationCapsule) _depenetrationCapsule->SetEnabled(stuck);
}
