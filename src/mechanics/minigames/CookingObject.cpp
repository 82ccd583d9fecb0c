/*
 * Keeps one cooking degree, _cookLerp, between 0 and 1: Update raises it while _playerColliders
 * holds a collider and lowers it otherwise, then passes it to the bar and the sausage's colour.
 * The trigger callbacks keep that list and settle which sausage is meant; the last exit decides
 * whether the degree reached is enough for Cooked. Once _cooked is set, the callbacks and Update
 * return at once, so the result is final.
 */
#include "src/mechanics/minigames/CookingObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Collider.h"
#include "src/mechanics/minigames/CookingBar.h"
#include "src/mechanics/minigames/SausageOfCollider.h"

using engine::Vec3;

void CookingObject::Awake() {
    // Only the sausage the grill is cooking counts; before it is known, any player sausage.
    _playerColliders = engine::BodiesInside([this](engine::Collider& c) {
        PlayerController* p = minigames::PlayerSausageOf(c);
        return p && (!_player || p == _player.Get());
    });
    if (_uiCanvasRoot) _uiCanvasRoot->SetActive(false);
    // Without the kill option the red start is 1: the strip has no length, and the clamped degree
    // can never pass the bar's warning limit.
    if (_cookingBar) _cookingBar->Setup(_yellowZone, _greenZone, _canKillPlayer ? _redZone : 1);
}

void CookingObject::OnTriggerEnter(engine::Collider& other) {
    if (_cooked || !_playerColliders.Enter(other)) return;
    _player = minigames::PlayerSausageOf(other);
    // Cooks on the first accepted contact, before the bar is ever shown.
    if (_oneShotCook) {
        Cooked();
        return;
    }
    if (_uiCanvasRoot) _uiCanvasRoot->SetActive(true);
}

void CookingObject::OnTriggerExit(engine::Collider& other) {
    if (_cooked || !_playerColliders.Exit(other) || IsCooking()) return;
    // The last collider has left, so a sausage that survived its burn can be burnt again on the
    // next stay.
    _burnt = false;
    if (_cookLerp > _greenZone) Cooked();
}

void CookingObject::Update() {
    PlayerController* player = _player.Get();
    if (_cooked || !player || player->IsDead()) return;
    // A collider gone without an exit (the sausage was swapped or cut): catch up first.
    int listed = _playerColliders.Count();
    _playerColliders.Prune();
    if (_playerColliders.Count() != listed) return;
    // Unscaled time: slowing the game down does not slow the cooking or the cooling.
    float dt = engine::Time::unscaledDeltaTime();
    if (IsCooking()) {
        // With _cookTime = 0.4 a frame of 0.1 s adds 0.25; a time of 0 or less fills the scale at
        // once.
        _cookLerp += _cookTime > 0 ? dt / _cookTime : 1;
        if (_canKillPlayer) {
            // The degree stays at the end of the scale while the sausage lies there, so _burnt is
            // what keeps Burn from running every frame.
            if (_cookLerp >= 1 && !_burnt) Burn(*player);
            float now = engine::Time::realtimeSinceStartup();
            // IsDead is asked again because Burn may just have killed the sausage.
            if (_cookLerp > _redZone && !player->IsDead() && now - _lastSadEmoteTime >= SAD_EMOTE_TIME) {
                _lastSadEmoteTime = now;
                player->ChangeEmote(false, true);
                player->Move(0.08f, player->Position(), engine::Vec2(0, 1));
            }
        }
    } else {
        _cookLerp -= _freezingTime > 0 ? dt / _freezingTime : 1;
    }
    _cookLerp = engine::math::Clamp01(_cookLerp);
    if (_cookingBar) _cookingBar->SetValue(_cookLerp);
    // The colour is complete at the green start, not at the end of the scale: with _greenZone =
    // 0.5, a degree of 0.25 gives half the tint.
    if (_setPlayerCookColor && !player->IsDead())
        player->SetColor(_cookedPlayerColor, engine::math::Clamp01(_cookLerp / _greenZone), false);
}

void CookingObject::Burn(PlayerController& player) {
    _burnt = true;
    // The centre body takes the push when the remote config turns deaths into pushes.
    player.KillPlayer(Vec3(0, 5, 0), player.GetBodyCenterRigidbody(), false);
    if (_killPlayerParticles) _killPlayerParticles->SetActive(true);
}

void CookingObject::Cooked() {
    if (_cooked) return;
    // Set before the event fires, so a listener that calls Cooked again changes nothing.
    _cooked = true;
    if (_uiCanvasRoot) _uiCanvasRoot->SetActive(false);
    if (engine::GameObject* mark = _uiCheckMark.Get()) {
        mark->SetActive(true);
        engine::Object::Destroy(mark, 4);
    }
    _onCookedEvent.Invoke();
    // Cooked is public and may run before any sausage has touched the grill, so there may be no
    // player here.
    if (PlayerController* player = _player.Get()) {
        if (_setPlayerCookColor) player->SetColor(_cookedPlayerColor, 1, true);
        player->ChangeEmote(true, false);
    }
}

void CookingObject::fields(engine::Fields& f) {
    f("_cookTime", _cookTime)("_freezingTime", _freezingTime)("_onCookedEvent", _onCookedEvent);
    f("_oneShotCook", _oneShotCook)("_canKillPlayer", _canKillPlayer)("_killPlayerParticles", _killPlayerParticles);
    f("_setPlayerCookColor", _setPlayerCookColor)("_cookedPlayerColor", _cookedPlayerColor);
    f("_uiCanvasRoot", _uiCanvasRoot)("_cookingBar", _cookingBar)("_uiCheckMark", _uiCheckMark);
    f("_yellowZone", _yellowZone)("_greenZone", _greenZone)("_redZone", _redZone);
}
