/*
 * Moves a sword and holds a sausage on its blade until it is pulled free. Enabling the component
 * launches it; OnTriggerEnter filters contacts and Hit decides between spearing, stopping and
 * passing through. The Spear routine then owns the hold: swipes reach OnSwipe, which starts Slide,
 * Slide changes `_share`, and FixedUpdate places the part from it. Finish ends the flight, while
 * Release gives the sausage back, also when the sword is destroyed early.
 */
#include "src/mechanics/turrets/FlyingSword.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "src/core/GameplayEvents.h"
#include "src/core/config/GameObjectTags.h"
#include "src/player/sausage/PlayerController.h"

void FlyingSword::Awake() {
    _rigidbody = GetComponent<engine::Rigidbody>();
    _collider = GetComponent<engine::Collider>();
}

void FlyingSword::OnEnable() {
    // Only the first enabling launches the sword; a later one must not start a second flight
    // timer.
    if (_launched) return;
    _launched = true;
    Invoke([this] { LongTimeDestroy(); }, LONG_FLIGHT_S);
}

void FlyingSword::FixedUpdate() {
    // A sword stuck in a wall with a sausage has both flags off and stands still. Finish sets
    // `_finishing`, which sets it moving again.
    if (_launched && (_inFly || _finishing)) {
        engine::Vec3 next = transform().position() + transform().forward() * _speed * engine::Time::fixedDeltaTime();
        transform().SetPosition(next);
    }
    // The speared part rides on the blade.
    if (engine::Rigidbody* part = _part.Get()) part->MovePosition(HookPoint(_share));
}

// Without a start point the sword's own position is used, and without an end point the start, so
// the part then stays put whatever the share.
engine::Vec3 FlyingSword::HookPoint(float share) const {
    engine::Transform* a = _hookStartPosition.Get();
    engine::Transform* b = _hookEndPosition.Get();
    engine::Vec3 start = a ? a->position() : transform().position();
    engine::Vec3 end = b ? b->position() : start;
    return glm::mix(start, end, engine::math::Clamp01(share));
}

void FlyingSword::OnTriggerEnter(engine::Collider& other) {
    // A sword resting in the bow (its component off) meets nothing.
    if (!enabled() || !_launched || !_inFly || _finishing || other.isTrigger()) return;
    for (const auto& c : _ignored)
        if (c.Get() == &other) return;
    Hit(other);
}

void FlyingSword::Hit(engine::Collider& other) {
    PlayerController* p = other.gameObject().GetComponentInParent<PlayerController>();
    if (p && other.gameObject().CompareTag(GameObjectTags::BodyPart)) {
        // Other parts of the held sausage keep touching the blade; they must neither stop the
        // sword nor start a second Spear.
        if (_havePlayer) return;
        if (p->IsBot() || p->OnSword || p->OnFork() || p->IsDead()) {
            // Nobody to hold: it passes through.
            _inFly = false;
            Finish();
            return;
        }
        _havePlayer = true;
        StartRoutine(Spear(p, other.attachedRigidbody()));
        return;
    }
    // Reached by walls and also by sausage colliders without the body part tag. A sword holding a
    // sausage just stops here, and Spear finishes it later.
    _inFly = false;
    if (!_havePlayer) Finish();
}

engine::Routine FlyingSword::Spear(PlayerController* player, engine::Rigidbody* part) {
    _player = player;
    _part = part;
    player->OnSword = true;
    if (part) part->SetIsKinematic(true);
    _counter = -1;
    _lastDirection = engine::Vec2(0);
    // The first, internal pull places the part at the start of the blade.
    engine::Vec3 back = -transform().forward();
    // This pull raises the counter from -1 to 0 and its slide, from below 0 to 0, clamps to share
    // 0. It is made before subscribing, so a player's swipe cannot take its place. With
    // `_swipesCount` 2, the two real swipes then move the share to 0.5 and 1.
    OnSwipe({back.x, back.y});
    _swipeToken = GameplayEvents::SausageSwiped.Subscribe(this, [this](engine::Vec2 s) { OnSwipe(s); });
    _subscribed = true;
    while (_counter < _swipesCount) co_await engine::NextFrame();
    // Further swipes would restart the last slide, so listening ends before the wait for that
    // slide to reach its end.
    GameplayEvents::SausageSwiped.Unsubscribe(_swipeToken);
    _subscribed = false;
    while (_slide.IsRunning()) co_await engine::NextFrame();
    Release();
    Finish();
}

void FlyingSword::OnSwipe(engine::Vec2 s) {
    engine::Vec3 forward = transform().forward();
    // For a blade pointing along (1, 0), a swipe of (-1, 0) gives 1 and counts, while (-0.7, 0.7)
    // gives 0.7 and is ignored.
    if (!(-(s.x * forward.x + s.y * forward.y) > BACKWARD_DOT)) return;
    _lastDirection = s;
    ++_counter;
    StopRoutine(_slide);
    float n = float(std::max(_swipesCount, 1));
    _slide = StartRoutine(Slide(float(_counter - 1) / n, float(_counter) / n));
}

engine::Routine FlyingSword::Slide(float from, float to) {
    float l = 0;
    for (;;) {
        _share = engine::math::Clamp01(engine::math::Lerp(from, to, engine::math::Clamp01(l)));
        if (l >= 1) break;
        co_await engine::PhysicsSteps(1);
        // With a step of 0.02 s and `_swipeTime` 0.15, each step adds about 0.133, so the slide
        // ends after eight steps. Physics steps are used because FixedUpdate reads the share.
        l += _swipeTime > 0 ? engine::Time::fixedDeltaTime() / _swipeTime : 1.0f;
    }
}

void FlyingSword::Release() {
    if (engine::Rigidbody* part = _part.Get()) part->SetIsKinematic(false);
    if (PlayerController* p = _player.Get()) p->OnSword = false;
    // Clearing both references makes a second call harmless: OnDestroy calls this again after
    // Spear has, when the sausage may already be on another sword.
    _part = nullptr;
    _player = nullptr;
}

void FlyingSword::Finish() {
    if (_finishing) return;
    if (engine::Collider* c = _collider.Get()) c->SetEnabled(false);
    _finishing = true;
    engine::Object::Destroy(&gameObject(), FINISH_S);
}

void FlyingSword::LongTimeDestroy() {
    if (_inFly && !_havePlayer) Finish();
}

void FlyingSword::OnDestroy() {
    if (_subscribed) GameplayEvents::SausageSwiped.Unsubscribe(_swipeToken);
    // Gone with a sausage on it: let the sausage go rather than leave it pinned.
    Release();
    OnDestroyAction.Raise();
}

void FlyingSword::fields(engine::Fields& f) {
    f("_speed", _speed)("_swipeTime", _swipeTime)("_swipesCount", _swipesCount);
    f("_hookStartPosition", _hookStartPosition)("_hookEndPosition", _hookEndPosition)("_inFly", _inFly);
}

void FlyingSword::methods(engine::Methods<FlyingSword>& m) {
    m("Finish", &FlyingSword::Finish);
    m("LongTimeDestroy", &FlyingSword::LongTimeDestroy);
}
