/*
 * Tracks which colliders of the player's sausage are inside a trigger and rewards a close pass
 * that is survived. The first collider in starts a watching routine; the last one out, whether it
 * left or was destroyed, ends it by clearing _nearPlayer, which the routine checks after each
 * wait. The time of the last praise is static, so it holds back the other markers as well.
 */
#include "src/mechanics/hazards/NearMissObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/data/SceneFile.h"
#include "engine/physics/Collider.h"
#include "src/core/config/Configs.h"
#include "src/player/sausage/PlayerController.h"

namespace {

/// The player's sausage a collider belongs to; null for anything else and for bots.
PlayerController* PlayerOf(engine::Collider& c) {
    PlayerController* p = c.gameObject().GetComponentInParent<PlayerController>();
    return p && !p->IsBot() ? p : nullptr;
}

}  // namespace

NearMissObject::NearMissObject() : _rigidsList([](engine::Collider& c) { return PlayerOf(c) != nullptr; }) {
    _rigidsList.Lost.Subscribe([this](engine::Collider&) {
        if (_rigidsList.Empty()) PlayerExit(_currentPlayer.Get());
    });
}

void NearMissObject::Awake() {
    // Each new marker restarts the shared pause, so no praise comes in the first two seconds after
    // one is created.
    NEAR_MISS_LAST_TIME = engine::Time::realtimeSinceStartup();
    if (!Configs::Remote.Get().Data.NearMiss) engine::Object::Destroy(&gameObject());
}

void NearMissObject::OnTriggerEnter(engine::Collider& other) {
    if (!_rigidsList.Enter(other)) return;
    _currentPlayer = PlayerOf(other);
    PlayerEnter(_currentPlayer.Get());
}

void NearMissObject::OnTriggerExit(engine::Collider& other) {
    if (!_rigidsList.Contains(other)) return;
    // A collider destroyed inside arrives here too; the Lost handler then does the exit.
    _rigidsList.Exit(other);
    // If the Lost handler has already done the exit, _nearPlayer is false and this second call
    // does nothing.
    if (_rigidsList.Empty()) PlayerExit(_currentPlayer.Get());
}

void NearMissObject::CleanUp(int index) {
    auto inside = _rigidsList.Colliders();
    // The index only decides whether to prune at all; Prune itself is not told which body is
    // meant.
    if (index < 0 || index >= int(inside.size())) return;
    _rigidsList.Prune();
}

void NearMissObject::PlayerEnter(PlayerController* player) {
    // Further parts of a sausage already inside stop here, so one visit starts one routine.
    if (!player || _nearPlayer) return;
    _nearPlayer = true;
    player->StartNearMiss(&transform());
    StartRoutine(Watch());
}

void NearMissObject::PlayerExit(PlayerController* player) {
    if (!_nearPlayer) return;
    if (player) player->EndNearMiss();
    else if (_currentPlayer) _currentPlayer->EndNearMiss();
    _currentPlayer = nullptr;
    _nearPlayer = false;
}

engine::Routine NearMissObject::Watch() {
    auto distance = [this] {
        engine::Transform* c = _currentPlayer ? _currentPlayer->GetBodyCenterTransform() : nullptr;
        // Without a sausage the distance is huge, which never counts as near.
        return c ? glm::length(transform().position() - c->position()) : 1e9f;
    };
    while (_nearPlayer) {
        co_await engine::Until([&] { return !_nearPlayer || distance() < _nearMissRadius; });
        if (!_nearPlayer) break;
        // A pass needs both crossings: with a radius of 2.5, distances of 3, 2 and then 2.6 bring
        // praise at 2.6. Leaving the trigger while still within the radius brings none.
        co_await engine::Until([&] { return !_nearPlayer || distance() > _nearMissRadius; });
        if (!_nearPlayer) break;
        Praise();
    }
}

void NearMissObject::Praise() {
    PlayerController* p = _currentPlayer.Get();
    float now = engine::Time::realtimeSinceStartup();
    if (!p || p->OnFork() || p->IsDead() || p->IsPowered() || now <= NEAR_MISS_LAST_TIME + NEAR_MISS_DELAY) return;
    const std::string& prefab = Configs::Game.Get().NearMissPrefab;
    if (!prefab.empty())
        if (engine::GameObject* g = engine::Instantiate(engine::Template{prefab}, transform().position() + _nearMissOffset,
                                                        engine::Quat(1, 0, 0, 0)))
            engine::Object::Destroy(g, 3);
    // Stamped only when the checks above pass, but even if no prefab is set.
    NEAR_MISS_LAST_TIME = now;
}

void NearMissObject::OnDestroy() {
    if (_nearPlayer && _currentPlayer) _currentPlayer->EndNearMiss();
}

void NearMissObject::fields(engine::Fields& f) { f("_nearMissRadius", _nearMissRadius)("_nearMissOffset", _nearMissOffset); }
