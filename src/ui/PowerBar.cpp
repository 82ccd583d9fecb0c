/*
 * Drives a bar that follows a world object on screen, with its opacity, its power slide and its
 * reset run by separate routines. Callers set ShowBar, and the Visibility routine fades towards
 * it. SetValue and Reset both move the power bar, so each stops the other's routine before
 * starting its own. The fades and slides use unscaled time and therefore go on while game time is
 * paused.
 */
#include "src/ui/PowerBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace {
// Does not clamp `t`; the callers cap it at 1.
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
}  // namespace

void PowerBar::Awake() {
    if (!_canvasGroup) _canvasGroup = gameObject().GetComponentInChildren<engine::ui::CanvasGroup>(true);
    if (_lockTo) _offset = transform().position() - _lockTo->position();
    SetAlpha(0);
}

// The present distance to the target becomes the offset to keep, so place the bar before calling
// this. A null target stops the following and leaves the bar where it is.
void PowerBar::SetLockTo(engine::Transform* target) {
    _lockTo = target;
    if (target) _offset = transform().position() - target->position();
}

void PowerBar::OnEnable() {
    // Routines end when the object is switched off; the fade watch starts again with it.
    SetAlpha(_shown ? 1.0f : 0.0f);
    // If the object was switched off in the middle of a fade, `_shown` still holds the state
    // before it, so that fade runs again from its start.
    _visibility = StartRoutine(Visibility());
}

void PowerBar::LateUpdate() {
    if (_lockTo) {
        transform().SetPosition(_lockTo->position() + _offset);
        // The identity rotation keeps the bar upright however the target turns.
        transform().SetRotation(engine::Quat(1, 0, 0, 0));
    }
    PlaceOnScreen();
}

void PowerBar::PlaceOnScreen() {
    if (!_barParent) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // The canvas hangs under this object, which has just moved: put it back over the screen
    // first, or the bar would be off by that move until the next layout pass.
    if (engine::ui::Canvas* canvas = _barParent->canvas()) canvas->PlaceOnScreen();
    engine::Vec3 p = camera->WorldToScreenPoint(transform().position());
    _barParent->transform().SetPosition({p.x, p.y, 0});  // UI positions are screen pixels
}

void PowerBar::SetAlpha(float alpha) {
    if (_canvasGroup) _canvasGroup->SetAlpha(alpha);
}

engine::Routine PowerBar::Visibility() {
    for (;;) {
        co_await engine::While([this] { return ShowBar == _shown; });
        // The target is fixed for the whole fade. If ShowBar flips meanwhile, this fade finishes
        // first, then the wait above sees the difference and the bar fades back.
        const bool target = ShowBar;
        const float from = _shown ? 1.0f : 0.0f, to = target ? 1.0f : 0.0f;
        for (float t = 0; t < _alphaLerpTime;) {
            co_await engine::NextFrame();
            t += engine::Time::unscaledDeltaTime();
            SetAlpha(Lerp(from, to, std::min(t / _alphaLerpTime, 1.0f)));
        }
        SetAlpha(to);
        _shown = target;
    }
}

float PowerBar::BarWidth() const {
    return _barParent ? _barParent->rect().width : 0.0f;
}

void PowerBar::SetValue(float value) {
    StopRoutine(_setValue);
    // A reset cut short is completed at once, so the new slide starts from zero. ShowBar keeps its
    // value, since ResetBars clears it only at its end.
    if (_reset.IsRunning()) {
        StopRoutine(_reset);
        if (_powerBar) _powerBar->SetAnchoredPosition({0, 0});
        if (_cullDownBar) _cullDownBar->SetAnchoredPosition({0, 0});
    }
    if (!_powerBar || !gameObject().activeInHierarchy()) return;
    // The value is a fraction of the bar's width: 0.5 on a bar 200 wide slides to x = 100. It is
    // not clamped here.
    _setValue = StartRoutine(MovePowerX(value * BarWidth(), _setValueTime));
}

engine::Routine PowerBar::MovePowerX(float to, float seconds) {
    const engine::Vec2 start = _powerBar->anchoredPosition();
    for (float t = 0; t < seconds;) {
        co_await engine::NextFrame();
        t += engine::Time::unscaledDeltaTime();
        // The bar may have been destroyed during the wait, so it is tested again after each frame.
        if (!_powerBar) co_return;
        _powerBar->SetAnchoredPosition({Lerp(start.x, to, std::min(t / seconds, 1.0f)), start.y});
    }
    if (_powerBar) _powerBar->SetAnchoredPosition({to, start.y});
}

// Takes effect at once, without a slide. With value 0.25, width 200 and scale 0.5, x becomes -50 /
// 0.5 = -100.
void PowerBar::SetCullDown(float value) {
    if (!_cullDownBar) return;
    float scale = _cullDownBar->transform().localScale().x;
    if (std::fabs(scale) < 1e-6f) scale = 1;  // a squashed bar would send it to infinity
    const float y = _cullDownBar->transform().localPosition().y;
    _cullDownBar->SetAnchoredPosition(engine::Vec2(-value * BarWidth(), y) / scale);
}

void PowerBar::Reset() {
    StopRoutine(_reset);
    StopRoutine(_setValue);  // a slide still under way would fight the reset
    // Routines need an active object, so a hidden bar takes its final state directly.
    if (!gameObject().activeInHierarchy()) {
        if (_powerBar) _powerBar->SetAnchoredPosition({0, 0});
        if (_cullDownBar) _cullDownBar->SetAnchoredPosition({0, 0});
        ShowBar = false;
        return;
    }
    _reset = StartRoutine(ResetBars(_resetTime));
}

engine::Routine PowerBar::ResetBars(float seconds) {
    const engine::Vec2 power = _powerBar ? _powerBar->anchoredPosition() : engine::Vec2(0);
    const engine::Vec2 cull = _cullDownBar ? _cullDownBar->anchoredPosition() : engine::Vec2(0);
    for (float t = 0; t < seconds;) {
        co_await engine::NextFrame();
        t += engine::Time::unscaledDeltaTime();
        // Both bars shrink from where they stood by the same factor: a quarter of the way through,
        // a power bar that began at 100 is at 75.
        const float k = 1 - std::min(t / seconds, 1.0f);
        if (_powerBar) _powerBar->SetAnchoredPosition(power * k);
        if (_cullDownBar) _cullDownBar->SetAnchoredPosition(cull * k);
    }
    if (_powerBar) _powerBar->SetAnchoredPosition({0, 0});
    if (_cullDownBar) _cullDownBar->SetAnchoredPosition({0, 0});
    // Cleared last, so the fade-out begins only once both bars are back at zero.
    ShowBar = false;
}

// `_offset` and `_shown` are left out: the first is worked out from the positions, the second
// follows the fades.
void PowerBar::fields(engine::Fields& f) {
    f("ShowBar", ShowBar)("_lockTo", _lockTo)("_barParent", _barParent)("_powerBar", _powerBar);
    f("_cullDownBar", _cullDownBar)("_setValueTime", _setValueTime)("_resetTime", _resetTime);
    f("_alphaLerpTime", _alphaLerpTime)("_canvasGroup", _canvasGroup);
}
