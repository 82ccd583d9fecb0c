// FortuneItem: the deal animation (shrink, swap, grow) and the winner's blink.
#include "src/bonus/FortuneItem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"

namespace Tavro::Engine {

void FortuneItem::Awake() {
    // Kept before a deal can recolour the background, since ApplyKind turns it white for a gift
    // and needs this colour to restore it for coins.
    if (_back) _defaultColor = _back->color();
}

void FortuneItem::SetupAsCoins(int count) {
    Deal(false, count);
}

void FortuneItem::SetupAsGift() {
    Deal(true, 0);
}

void FortuneItem::Deal(bool gift, int coins) {
    _blinking = false;
    if (_blink) _blink->SetActive(false);
    // The new content waits here while the old stays on show; DealtAsGift reads this pending value
    // during Hide.
    _nextGift = gift;
    _nextCoins = coins;
    _t = 0;
    _phase = Phase::Hide;
    // Without a body to animate (or with no time to spend) the kind changes at once.
    if (!_container || _hideDuration <= 0) {
        // Going straight to the swap also keeps Update from dividing by a zero hide duration. A
        // segment with a body can still play the grow phase afterwards.
        ApplyKind();
        _phase = _container && _showDuration > 0 ? Phase::Show : Phase::Idle;
    }
}

void FortuneItem::ApplyKind() {
    _isGift = _nextGift;
    _coins = _nextGift ? 0 : _nextCoins;
    if (_giftBlock) _giftBlock->SetActive(_isGift);
    if (_coinBlock) _coinBlock->SetActive(!_isGift);
    if (_coinText && !_isGift) _coinText->SetText(std::to_string(_coins));
    if (_back) _back->SetColor(_isGift ? engine::Color(1, 1, 1, 1) : _defaultColor);
}

void FortuneItem::SetScale(float s) {
    if (_container) _container->SetLocalScale({s, s, s});
}

void FortuneItem::Blink(float delay) {
    _blinkDelay = std::max(delay, 0.05f);
    _blinkClock = 0;
    _blinking = true;
    if (_blink) _blink->SetActive(true);
}

void FortuneItem::Update() {
    const float dt = engine::Time::deltaTime();
    if (_phase == Phase::Hide) {
        // Progress is a fraction of the duration, capped at 1: with 0.5 seconds, a 0.1 second
        // frame adds 0.2.
        _t = std::min(1.0f, _t + dt / _hideDuration);
        SetScale(_hideCurve.Evaluate(_t));
        if (_t >= 1) {
            // The swap happens when the hide curve has reached scale 0, so the change of content
            // is not seen.
            ApplyKind();
            _t = 0;
            _phase = _showDuration > 0 ? Phase::Show : Phase::Idle;
        }
    } else if (_phase == Phase::Show) {
        _t = std::min(1.0f, _t + dt / _showDuration);
        SetScale(_showCurve.Evaluate(_t));
        if (_t >= 1) _phase = Phase::Idle;
    }
    if (_blinking && _blink) {
        _blinkClock += dt;
        if (_blinkClock >= _blinkDelay) {
            // Restarting from zero drops any excess time, so a long frame toggles the blink once
            // at most.
            _blinkClock = 0;
            _blink->SetActive(!_blink->activeSelf());
        }
    }
}

}  // namespace Tavro::Engine

void Tavro::Engine::FortuneItem::fields(engine::Fields& f) {
    // The scene can set these by name; the two curves are not listed and keep their linear
    // defaults.
    f("_coinText", _coinText)("_container", _container)("_hideDuration", _hideDuration);
    f("_showDuration", _showDuration)("_coinBlock", _coinBlock)("_giftBlock", _giftBlock);
    f("_blink", _blink)("_back", _back);
}
