#include "src/mechanics/time/TimeScaleKeeper.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "src/core/ServicesEvents.h"

TimeScaleKeeper* TimeScaleKeeper::Get() {
    if (TimeScaleKeeper* k = Instance.Get()) return k;
    if (!engine::World::Current()) return nullptr;
    engine::GameObject* g = engine::GameObject::Create(OBJECT_NAME);
    engine::GameObject::DontDestroyOnLoad(g);
    return g->AddComponent<TimeScaleKeeper>();
}

void TimeScaleKeeper::Awake() {
    Instance = engine::Ref<TimeScaleKeeper>(this);
    // Every way out of a level puts normal time back: a torn-down level at once (the next
    // level's sausage sets its own scale anyway), the end of a level gently.
    _tokens.push_back(ServicesEvents::OnDeInit.Subscribe(this, [this] { RestoreNow(); }));
    _tokens.push_back(ServicesEvents::OnVictory.Subscribe(this, [this](bool) { Restore({}, END_OF_LEVEL_RESTORE_S); }));
    _tokens.push_back(ServicesEvents::OnDefeat.Subscribe(this, [this] { Restore({}, END_OF_LEVEL_RESTORE_S); }));
}

void TimeScaleKeeper::OnDestroy() {
    RestoreNow();
    ServicesEvents::OnDeInit.Unsubscribe(_tokens[0]);
    ServicesEvents::OnVictory.Unsubscribe(_tokens[1]);
    ServicesEvents::OnDefeat.Unsubscribe(_tokens[2]);
}

TimeScaleKeeper::Rest TimeScaleKeeper::BeginDilation() {
    if (!_dilated) {
        _rest.timeScale = engine::Time::timeScale();
        _rest.fixedDeltaTime = engine::Time::fixedDeltaTime();
        _dilated = true;
    }
    return _rest;
}

engine::RoutineHandle TimeScaleKeeper::Change(float target, const engine::Curve& curve, float seconds) {
    if (_change.IsRunning()) {
        if (_target == target) return _change;
        StopRoutine(_change);
    }
    _target = target;
    _change = StartRoutine(Ease(engine::Time::timeScale(), target, curve, seconds));
    return _change;
}

void TimeScaleKeeper::Restore(const engine::Curve& curve, float seconds) {
    if (_dilated) Change(_rest.timeScale, curve, seconds);
}

void TimeScaleKeeper::RestoreNow() {
    if (!_dilated) return;
    StopRoutine(_change);
    _change.Reset();
    engine::Time::SetTimeScale(_rest.timeScale);
    engine::Time::SetFixedDeltaTime(_rest.fixedDeltaTime);
    _dilated = false;
}

engine::Routine TimeScaleKeeper::Ease(float from, float target, engine::Curve curve, float seconds) {
    // Progress runs on unscaled time: dividing the frame's game time by the time scale
    // would divide by zero while something holds the game at 0.
    float t = 0;
    for (;;) {
        t += seconds > 0 ? engine::Time::unscaledDeltaTime() / seconds : 1.0f;
        float shape = curve.empty() ? t : curve.Evaluate(t);
        if (t >= 1) break;
        Apply(engine::math::Lerp(from, target, engine::math::Clamp01(shape)));
        co_await engine::NextFrame();
    }
    Apply(target);  // exactly the target, whatever the curve's last value
    if (_dilated && target == _rest.timeScale) {
        // Back at rest: exactly the captured values, and the next slow motion captures anew.
        engine::Time::SetTimeScale(_rest.timeScale);
        engine::Time::SetFixedDeltaTime(_rest.fixedDeltaTime);
        _dilated = false;
    }
}

namespace {
constexpr float MIN_STEP = 1e-4f;
}

void TimeScaleKeeper::Apply(float scale) {
    engine::Time::SetTimeScale(scale);
    float step = _rest.fixedDeltaTime;
    // Never a zero-length step (a scale of 0 takes no steps anyway).
    engine::Time::SetFixedDeltaTime(std::clamp(step * scale, MIN_STEP, step));
}
