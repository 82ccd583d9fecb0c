/*
 * Turns touch events into the position, scale and opacity of a hand graphic. The first level start
 * with the toggle on subscribes it to touches and level events; after that, enabling and disabling
 * add and remove those subscriptions. A press shows the hand, holds move it, and a lift stores a
 * drift that Update plays out as a fade. All of these draw through Place, which also records the
 * current point for the next step.
 */
#include "src/ui/tutorial/FingerCursor.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "src/core/GameplayEvents.h"
#include "src/core/ServicesEvents.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/Storage.h"

float FingerCursor::Alpha() const {
    return _group ? _group->alpha() : 0.0f;
}

engine::Vec2 FingerCursor::Position() const {
    return _at;
}

void FingerCursor::OnEnable() {
    if (!_rect) _rect = GetComponent<engine::ui::RectTransform>();
    if (!_group) _group = GetComponent<engine::ui::CanvasGroup>();
    if (_group) _group->SetAlpha(0);
    if (_initialized) {
        // Once initialised, a re-enabled cursor listens again directly, without waiting for
        // another level start.
        Subscribe();
    } else if (!_waitingForStart) {
        ServicesEvents::OnStartGame.Subscribe(this, &FingerCursor::OnStartGame);
        // The wait outlasts a disable and is dropped only in OnDestroy, so this flag keeps a
        // second OnEnable from subscribing twice.
        _waitingForStart = true;
    }
}

void FingerCursor::OnDisable() {
    if (_initialized) Unsubscribe();
    _fading = false;
    _swipe = false;
}

void FingerCursor::OnDestroy() {
    if (_waitingForStart) ServicesEvents::OnStartGame.Unsubscribe(this, &FingerCursor::OnStartGame);
    _waitingForStart = false;
}

// With the toggle off nothing is set up, and the subscription stays, so a later start can still do
// it. Once initialised, further starts return here and do not subscribe again.
void FingerCursor::OnStartGame() {
    // Asked at every level start: the toggle may have changed since the last one.
    if (_initialized || !Tavro::Storage::Storage::Data().HandOn) return;
    _initialized = true;
    Subscribe();
}

void FingerCursor::Subscribe() {
    GameplayEvents::TouchStarted.Subscribe(this, &FingerCursor::OnTouchStarted);
    GameplayEvents::TouchHeld.Subscribe(this, &FingerCursor::OnTouchHeld);
    GameplayEvents::TouchEnded.Subscribe(this, &FingerCursor::OnTouchEnded);
    ServicesEvents::PlayerInitialized.Subscribe(this, &FingerCursor::OnPlayerInitialized);
    ServicesEvents::OnDefeat.Subscribe(this, &FingerCursor::OnLevelEnd);
    ServicesEvents::OnVictory.Subscribe(this, &FingerCursor::OnVictory);
}

void FingerCursor::Unsubscribe() {
    GameplayEvents::TouchStarted.Unsubscribe(this, &FingerCursor::OnTouchStarted);
    GameplayEvents::TouchHeld.Unsubscribe(this, &FingerCursor::OnTouchHeld);
    GameplayEvents::TouchEnded.Unsubscribe(this, &FingerCursor::OnTouchEnded);
    ServicesEvents::PlayerInitialized.Unsubscribe(this, &FingerCursor::OnPlayerInitialized);
    ServicesEvents::OnDefeat.Unsubscribe(this, &FingerCursor::OnLevelEnd);
    ServicesEvents::OnVictory.Unsubscribe(this, &FingerCursor::OnVictory);
}

void FingerCursor::OnPlayerInitialized(PlayerController*, engine::Transform*) {
    _gameInProgress = true;
}

void FingerCursor::OnVictory(bool) {
    OnLevelEnd();
}

// Clearing both flags stops a finger still held, or a fade still running, from bringing the hand
// back after the level's end.
void FingerCursor::OnLevelEnd() {
    _gameInProgress = false;
    _fading = false;
    _swipe = false;
    if (_group) _group->SetAlpha(0);
}

void FingerCursor::Place(engine::Vec2 point, float scale, float alpha) {
    // Recorded even without a graphic, since the holds and the fade work out their next point from
    // it.
    _at = point;
    if (_rect) {
        if (engine::ui::Canvas* canvas = _rect->canvas()) canvas->PlaceOnScreen();
        _rect->transform().SetPosition({point.x, point.y, 0});  // a UI object's position is its screen point
        _rect->transform().SetLocalScale(engine::Vec3(scale, scale, 1));
    }
    if (_group) _group->SetAlpha(alpha);
}

void FingerCursor::OnTouchStarted(engine::Vec2 point) {
    // The toggle is read again at each press, so switching it off hides the hand at once.
    if (!_gameInProgress || !Tavro::Storage::Storage::Data().HandOn) return;
    _fading = false;
    _swipe = true;
    // Starting from the press point gives a tap without movement a drift of zero.
    _lastPos = point;
    Place(point, 1, 1);
}

void FingerCursor::OnTouchHeld(engine::Vec2 point) {
    if (!_gameInProgress || !_swipe) return;
    // A still finger leaves _lastPos alone, so a pause before the lift keeps the last move. Holds
    // at (100, 100), (110, 100) and (110, 100) again leave it at (100, 100), and a lift there
    // drifts by (10, 0).
    if (glm::length(point - _at) > 0.01f) _lastPos = _at;  // where it was a move ago: the drift's start
    Place(point, 1, 1);
}

void FingerCursor::OnTouchEnded(engine::Vec2 point) {
    _swipe = false;
    if (!_gameInProgress) return;
    Place(point, 1, 1);
    _drift = point - _lastPos;
    _fadeT = 0;
    _fading = true;
}

void FingerCursor::Update() {
    if (!_fading) return;
    const GameSettings& settings = Configs::Game.Get();
    const float duration = settings.HandFadeDuration > 0 ? settings.HandFadeDuration : 0.0f;
    // Progress runs from 0 to 1: with a duration of 0.5 s, a 0.1 s frame adds 0.2. A zero or
    // negative duration ends the fade at once and avoids the division.
    _fadeT = duration > 0 ? _fadeT + engine::Time::unscaledDeltaTime() / duration : 1.0f;
    if (_fadeT >= 1) {
        _fading = false;
        if (_group) _group->SetAlpha(0);
        return;
    }
    const float t = _fadeT;
    // Goes from 1 to HandFadeScaleTo: for a target of 1.5, halfway through gives 1.25.
    const float scale = 1 + (settings.HandFadeScaleTo - 1) * t;
    // Place stores the moved point in _at, so the steps add up from frame to frame while each
    // shrinks towards zero. A drift of 10 pixels with an inertia of 0.5 moves 4 pixels at t = 0.2.
    Place(_at + _drift * (1 - t) * settings.HandFadeInertia, scale, 1 - t);
}

void FingerCursor::fields(engine::Fields& f) { f("_rect", _rect)("_group", _group); }
