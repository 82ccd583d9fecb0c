/*
 * Turns a touch into a pop, and with auto recovery turns the dimple back later. OnTriggerEnter
 * settles the coins and starts Pop, which plays the animation, mirrors the z scale and then starts
 * Recovery. Recovery waits for a clear board and runs Pop again in the other direction. `_isPop`
 * is the lock they share: while it is set, touches are ignored.
 */
#include "src/mechanics/minigames/SimpleDimpleNetPopit.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Collider.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/core/config/GameObjectTags.h"
#include "src/game/audio/GameSound.h"
#include "src/game/feedback/Haptics.h"
#include "src/mechanics/minigames/PopitCollisionCheck.h"
#include "src/mechanics/minigames/SausageOfCollider.h"

using engine::Vec3;

float SimpleDimpleNetPopit::ZSign() const { return transform().localScale().z < 0 ? -1.0f : 1.0f; }

bool SimpleDimpleNetPopit::AsMade() const { return ZSign() == _defaulSing; }

void SimpleDimpleNetPopit::Awake() {
    // The search starts at the parent. If no board check is found, the board counts as clear.
    if (engine::Transform* parent = transform().parent())
        _collisionCheck = parent->gameObject().GetComponentInParent<PopitCollisionCheck>();
    _animator = GetComponent<engine::Animator>();
    _collider = GetComponent<engine::Collider>();
    // Remembered before any pop, so a dimple placed with a negative z scale also counts as made
    // that way.
    _defaulSing = ZSign();
}

void SimpleDimpleNetPopit::Start() { SetAnimatorPlayTime(0); }

void SimpleDimpleNetPopit::SetAnimatorPlayTime(float t) {
    if (engine::Animator* a = _animator.Get()) a->SetFloat(PLAY_ANIMATION_FLOAT, t);
}

void SimpleDimpleNetPopit::OnTriggerEnter(engine::Collider& other) {
    if (_isPop) return;
    _isPop = true;
    OnPop.Invoke();
    // Coins go to the player who pressed the dimple; a bot's press leaves the draw for later.
    if (!_coinsAdded && other.gameObject().CompareTag(GameObjectTags::BodyPart) && minigames::PlayerSausageOf(other)) {
        // Set before the draw, so a losing draw is final too.
        _coinsAdded = true;
        if (engine::Random::value() < _coinsChanse) {
            if (IGameService* game = Services::Game()) game->AddCoins(_addCoinsCount, transform().position());
            GameSound::PlaySound(Configs::Game.Get().Audio_Coins);
        }
    }
    StartRoutine(Pop(false));
}

engine::Routine SimpleDimpleNetPopit::Pop(bool isRecovery) {
    if (isRecovery) {
        // A further touch during the wait may already have turned the dimple back.
        if (AsMade()) co_return;  // nothing to pop back
    } else {
        Haptics::Play(int(FeedbackHapticTypes::PopitImpact));
    }
    GameSound::PlaySound(Configs::Game.Get().Audio_Popit);
    for (float l = 0; l < 1;) {
        // A pop time of zero or less finishes in one round.
        l += _popTime > 0 ? engine::Time::unscaledDeltaTime() / _popTime : 1;
        // Past a tenth of the pop the collider goes off, and it stays off until the dimple has
        // turned.
        if (l > 0.1f && _collider) _collider->SetEnabled(false);
        SetAnimatorPlayTime(std::clamp(l, 0.0f, 0.99f));
        co_await engine::NextFrame();
    }
    Vec3 s = transform().localScale();
    // Mirroring flips the side shown, and the animation returns to its start with no frame in
    // between.
    transform().SetLocalScale({s.x, s.y, -s.z});
    SetAnimatorPlayTime(0);
    // The lock and the disabled collider both last five more physics steps after the flip.
    co_await engine::PhysicsSteps(5);
    if (_collider) _collider->SetEnabled(true);
    _isPop = false;
    if (!isRecovery && _autoRecovery) {
        // Drops the earlier wait, so a dimple has a single recovery pending.
        StopRoutine(_recovery);
        _recovery = StartRoutine(Recovery());
    }
}

engine::Routine SimpleDimpleNetPopit::Recovery() {
    auto boardBusy = [this] { return _collisionCheck && _collisionCheck->HaveCollision(); };
    while (true) {
        co_await engine::While(boardBusy);
        co_await engine::RealSeconds(engine::Random::Range(_recoveryRange.x, _recoveryRange.y));
        // If something came to rest during the pause, the whole wait starts over with a new random
        // length.
        if (!boardBusy()) break;
    }
    // Locks out touches while the dimple turns back.
    _isPop = true;
    co_await Pop(true);
    // Needed because Pop leaves early, without releasing the lock, when there is nothing to turn
    // back.
    _isPop = false;
}

void SimpleDimpleNetPopit::fields(engine::Fields& f) {
    f("_popTime", _popTime)("_addCoinsCount", _addCoinsCount)("_autoRecovery", _autoRecovery);
    f("_recoveryRange", _recoveryRange)("_coinsChanse", _coinsChanse)("OnPop", OnPop);
}
