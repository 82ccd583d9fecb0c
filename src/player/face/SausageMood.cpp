/*
 * Opens the sausage's mouth in fast flight and closes it after a spell of slow movement. Update
 * runs a two-state machine on _flying, and gives up its state without playing a clip whenever
 * MouthFree says no.
 */
#include "src/player/face/SausageMood.h"

#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Rigidbody.h"
#include "src/player/sausage/PlayerController.h"

void SausageMood::Awake() {
    _player = GetComponent<PlayerController>();
}

bool SausageMood::MouthFree() const {
    const PlayerController* p = _player.Get();
    return p && p->Inited() && !p->IsDead() && !p->OnFork() && !p->IsNearMiss() && !p->IsPowered() &&
           !p->IsHooked();
}

void SausageMood::Update() {
    PlayerController* p = _player.Get();
    engine::Rigidbody* centre = p ? p->GetBodyCenterRigidbody() : nullptr;
    if (!centre) return;
    if (!MouthFree()) {
        // Whoever took the mouth puts it back (the near miss's end, the fork's win face).
        _flying = false;
        _slowFor = 0;
        return;
    }
    // Two thresholds prevent flicker: with the defaults, speed 4 neither opens a closed mouth nor
    // closes an open one.
    const float speed = glm::length(centre->velocity());
    if (!_flying) {
        if (speed > _flightSpeed) {
            _flying = true;
            _slowFor = 0;
            if (_mouth) _mouth->Play(_wow);
        }
        return;
    }
    if (_mouth && !_mouth->IsPlaying(_wow)) {  // something else took the mouth meanwhile
        _flying = false;
        return;
    }
    // A single frame at or above _restSpeed restarts the count, so 0.3 s of slowness before a
    // bounce counts for nothing.
    _slowFor = speed < _restSpeed ? _slowFor + engine::Time::deltaTime() : 0;
    if (_slowFor >= _restSeconds) {
        _flying = false;
        if (_mouth) _mouth->Play(_idle);
    }
}

void SausageMood::fields(engine::Fields& f) {
    f("_mouth", _mouth)("_wow", _wow)("_idle", _idle);
    f("_flightSpeed", _flightSpeed)("_restSpeed", _restSpeed)("_restSeconds", _restSeconds);
}
