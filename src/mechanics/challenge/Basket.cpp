/*
 * Turns a sausage's entry from above into a downward launch through the hoop. OnEnable finds the
 * player and hands it to the net, OnTriggerEnter judges the entry and sets off the dunk, and
 * Update restores the rim. The last two share `_lastActivationTime`, measured in real time, so one
 * delay both blocks new tries and keeps the rim away.
 */
#include "src/mechanics/challenge/Basket.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "src/core/ServicesEvents.h"
#include "src/mechanics/challenge/BasketNet.h"
#include "src/mechanics/challenge/PlayerOfBody.h"
#include "src/player/effects/VFX.h"

void Basket::fields(engine::Fields& f) {
    f("_activationDelay", _activationDelay)("_forcePower", _forcePower)("_trigger", _trigger);
    f("_torusCollider", _torusCollider)("_cloth", _cloth)("_forceParticles", _forceParticles);
    f("_slamParticlesPrefab", _slamParticlesPrefab)("_animation", _animation)("OnDunk", OnDunk);
}

void Basket::Awake() {
    if (!_trigger) _trigger.Reset(GetComponent<engine::BoxCollider>());
}

// Covers both orders of arrival: the subscription catches a player initialised later, the direct
// call one that already exists. Getting the same player twice only stores it again.
void Basket::OnEnable() {
    _initToken = ServicesEvents::PlayerInitialized.Subscribe(this, &Basket::OnPlayerInitialized);
    if (PlayerController* p = PlayerController::Instance.Get()) OnPlayerInitialized(p, nullptr);
}

void Basket::OnDisable() { ServicesEvents::PlayerInitialized.Unsubscribe(_initToken); }

void Basket::OnPlayerInitialized(PlayerController* player, engine::Transform*) {
    if (!player || player->IsBot()) return;
    _player = engine::Ref<PlayerController>(player);
    if (BasketNet* net = _cloth.Get()) net->SetSausage(player);
}

bool Basket::RimOn() const { return _torusCollider && _torusCollider->activeSelf(); }

void Basket::SetRim(bool on) {
    if (engine::GameObject* rim = _torusCollider.Get()) rim->SetActive(on);
}

void Basket::Update() {
    // `_lastActivationTime` starts far in the past, so the first try needs no wait. Without a rim
    // object RimOn stays false and SetRim does nothing.
    if (!RimOn() && engine::Time::realtimeSinceStartup() - _lastActivationTime >= _activationDelay) SetRim(true);
}

void Basket::OnTriggerEnter(engine::Collider& other) {
    // The sausage that came in, not whichever sausage is the player: a bot is never dunked.
    PlayerController* sausage = PlayerOfBody::LivePlayer(other.gameObject());
    if (!sausage || sausage->BodyParts().empty()) return;
    const float now = engine::Time::realtimeSinceStartup();
    // The parts of one sausage can enter one after another; the first entry starts the delay and
    // the rest stop here, so one pass counts once. With a delay of 2, a try at 10 s blocks others
    // until 12 s.
    if (now - _lastActivationTime < _activationDelay) return;
    _lastActivationTime = now;  // a try from below waits out the delay too

    // Averages the parts that still exist, so the test below follows the whole body and not the
    // part that happened to touch first.
    engine::Vec3 c(0);
    int n = 0;
    for (const auto& part : sausage->BodyParts())
        if (part) {
            c += part->transform().position();
            ++n;
        }
    if (n == 0) return;
    c /= float(n);
    const engine::Transform& box = _trigger ? _trigger->transform() : transform();
    // TransformPoint brings the box's own centre offset into world space; without any box the
    // object's position serves as the centre.
    const engine::Vec3 centre = _trigger ? box.TransformPoint(_trigger->center()) : box.position();
    // `d.y / len` is the cosine to world up. An offset of (1, 0.5, 0) gives about 0.45 and passes;
    // (2, 0.1, 0) gives about 0.05, nearly sideways, and fails.
    const engine::Vec3 d = c - centre;
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // A body centre exactly at the hoop's centre has no way in: not a dunk.
    if (len <= 1e-5f || d.y / len <= 0.1f) return;

    // The rim goes off before the launch, or its solid colliders would stand in the way of the
    // sausage.
    SetRim(false);
    sausage->Move(_forcePower, centre, {0, -1});
    if (auto* p = _forceParticles.Get()) p->Play();
    if (!_slamParticlesPrefab.empty()) VFX::Emit(_slamParticlesPrefab, centre);
    if (auto* a = _animation.Get()) {
        a->Stop();
        a->Play();
    }
    if (BasketNet* net = _cloth.Get()) net->Kick({0, -6, 0});
    // Counted before OnDunk, so a listener that reads Dunks() sees this dunk included.
    ++_dunks;
    OnDunk.Invoke();
}
