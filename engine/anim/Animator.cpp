// The Animator's run: parameters, state time, transitions, cross-fades and the pose.
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEvents.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"

namespace engine {

namespace {
// Plays a state machine of animation clips and writes the blended result to the object's
// properties. Each Advance steps the current state, and the target of a running cross-fade, then
// either moves the fade on or looks for a transition, applies the pose and last fires the
// animation events it passed. States and parameters are handled by index into the controller, so
// `_current`, `_next` and `_parameters` are valid only for the controller they were made from.
// Calls that need the controller go through EnsureController, which loads it on first use.
constexpr float kBeforeStart = 1e-6f;  // a state's start counts as passed when it is entered

// Indexes the name table by enum value, so the table must list the types in the order the enum
// declares them.
const char* TypeLabel(AnimatorParameterType t) {
    return EnumNames<AnimatorParameterType>::names[int(t)].second;
}

/// Whether normalised time crossed the exit time between `previous` and `now`: below 1 the
/// exit time comes round once per loop, from 1 on it is reached once and stays reached.
bool ExitReached(float previous, float now, float exitTime) {
    if (exitTime >= 1) return now >= exitTime;
    // k is the first loop, from 0 up, whose exit point lies after `previous`. With exit time 0.9,
    // going from 1.85 to 1.95 gives k = 1 and 1.9 <= 1.95, a hit; the next step from 1.95 gives k
    // = 2 and waits for 2.9. Playing backwards never hits, as the point found is always above
    // `previous`.
    float k = std::max(0.0f, std::floor(previous - exitTime) + 1);
    return exitTime + k <= now;
}
}  // namespace

void Animator::methods(Methods<Animator>& m) {
    m("SetTrigger", &Animator::SetTrigger);
    m("ResetTrigger", &Animator::ResetTrigger);
    // Play is overloaded; the cast picks the version that takes only a name.
    m("Play", static_cast<void (Animator::*)(const std::string&)>(&Animator::Play));
}

// ---- Controller and parameters -------------------------------------------------------------

bool Animator::EnsureController() const {
    if (!_controllerChecked) {
        // Marked before the lookup, so a missing or broken controller is tried once and not on
        // each call. SetController sets the same flag to keep the asset from replacing its
        // controller.
        _controllerChecked = true;
        if (_controllerRef) _controller = _controllerRef.Get();  // a broken file is logged by the loader
        InitParameters();
    }
    // A controller without states counts as none: parameter setters, Play and Advance then do
    // nothing.
    return _controller && _controller->DefaultStateIndex() >= 0;
}

// Rebuilds the values in the controller's own order, since conditions and states refer to them by
// index. It also discards values set so far and makes pointers from Param invalid.
void Animator::InitParameters() const {
    _parameters.clear();
    if (!_controller) return;
    for (const AnimatorParameter& p : _controller->parameters) {
        Parameter v;
        v.type = p.type;
        v.number = p.defaultValue.number;
        // Int defaults are written as plain numbers and rounded here, halves away from zero: 2.5
        // becomes 3.
        v.integer = int(std::lround(p.defaultValue.number));
        // A trigger starts unset even if its default says true, otherwise it could fire a
        // transition on the first advance.
        v.flag = p.type != AnimatorParameterType::Trigger && p.defaultValue.flag;
        _parameters.push_back(v);
    }
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _controllerChecked = true;
    InitParameters();
    // Clearing the root makes the next ApplyPose bind to the object again. The playback is cleared
    // too, because its state index belongs to the old controller.
    _bindings.SetRoot(nullptr);
    _current = Playback{};
    _fading = false;
    if (isActiveAndEnabled()) Advance(0);
}

const AnimatorController* Animator::controller() const {
    EnsureController();
    return _controller.get();
}

void Animator::WarnOnce(const std::string& key, const std::string& line) const {
    if (_warned.insert(key).second) Log::Warning("Animator on '" + gameObject().name + "': " + line);
}

// Finds a parameter that has type `a` or `b`, or gives null after one warning. Accepting two types
// lets the bool and trigger calls work on either kind. The pointer leads into `_parameters`, so
// use it at once and don't keep it.
Animator::Parameter* Animator::Param(const std::string& name, AnimatorParameterType a,
                                     AnimatorParameterType b, const char* use) const {
    if (!EnsureController()) return nullptr;
    int i = _controller->FindParameter(name);
    if (i < 0) {
        WarnOnce("p:" + name, "no parameter '" + name + "'");
        return nullptr;
    }
    Parameter& p = _parameters[std::size_t(i)];
    if (p.type != a && p.type != b) {
        // The key holds the use as well as the name, so reading one parameter wrongly as a float
        // and as an int gives a warning for each.
        WarnOnce(std::string("t:") + use + name,
                 "parameter '" + name + "' is a " + TypeLabel(p.type) + ", not a " + use);
        return nullptr;
    }
    return &p;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (auto* p = Param(name, AnimatorParameterType::Float, AnimatorParameterType::Float, "float"))
        p->number = value;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (auto* p = Param(name, AnimatorParameterType::Int, AnimatorParameterType::Int, "int"))
        p->integer = value;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (auto* p = Param(name, AnimatorParameterType::Bool, AnimatorParameterType::Trigger, "bool"))
        p->flag = value;
}
void Animator::SetTrigger(const std::string& name) {
    if (auto* p = Param(name, AnimatorParameterType::Trigger, AnimatorParameterType::Bool, "trigger"))
        p->flag = true;
}
void Animator::ResetTrigger(const std::string& name) {
    if (auto* p = Param(name, AnimatorParameterType::Trigger, AnimatorParameterType::Bool, "trigger"))
        p->flag = false;
}
float Animator::GetFloat(const std::string& name) const {
    auto* p = Param(name, AnimatorParameterType::Float, AnimatorParameterType::Float, "float");
    return p ? p->number : 0;
}
int Animator::GetInteger(const std::string& name) const {
    auto* p = Param(name, AnimatorParameterType::Int, AnimatorParameterType::Int, "int");
    return p ? p->integer : 0;
}
bool Animator::GetBool(const std::string& name) const {
    auto* p = Param(name, AnimatorParameterType::Bool, AnimatorParameterType::Trigger, "bool");
    return p && p->flag;
}
bool Animator::HasParameter(const std::string& name) const {
    return EnsureController() && _controller->FindParameter(name) >= 0;
}

// ---- States ----------------------------------------------------------------------------------

const AnimatorState* Animator::StateOf(const Playback& p) const {
    if (!_controller || p.state < 0) return nullptr;
    return &_controller->states[std::size_t(p.state)];
}

std::shared_ptr<const AnimationClip> Animator::ClipOf(const Playback& p) const {
    const AnimatorState* s = StateOf(p);
    return s ? s->clip.Get() : nullptr;  // a broken clip file is logged once by the loader
}

float Animator::LengthOf(const Playback& p) const {
    auto clip = ClipOf(p);
    return clip ? clip->length : 0;
}

// The result is not wrapped: 3 seconds into a 2 second clip is 1.5. Exit times depend on this to
// tell one loop from the next. A motion-time state returns its parameter as it stands and ignores
// `time`.
float Animator::NormalizedOf(const Playback& p) const {
    const AnimatorState* s = StateOf(p);
    if (!s) return 0;
    if (s->motionTimeIndex >= 0) return _parameters[std::size_t(s->motionTimeIndex)].number;
    float length = LengthOf(p);
    return length > 0 ? p.time / length : p.time;  // a state without a clip lasts a second
}

float Animator::ClipTimeOf(const Playback& p) const {
    const AnimatorState* s = StateOf(p);
    auto clip = ClipOf(p);
    if (!s || !clip) return 0;
    // Motion time is a fraction and must be scaled to seconds before wrapping: 0.5 on a 2 second
    // clip samples at 1 second.
    float time = s->motionTimeIndex >= 0 ? NormalizedOf(p) * clip->length : p.time;
    return clip->WrapTime(time, s->Wrap(*clip));
}

// Makes a playback without touching the animator, so callers decide whether it becomes `_current`
// or `_next`. On a 2 second clip, a start of 0.25 gives a time of 0.5 seconds.
Animator::Playback Animator::Enter(int state, float normalizedTime) const {
    Playback p;
    p.state = state;
    float length = LengthOf(p);
    p.time = normalizedTime * (length > 0 ? length : 1);
    // Placed just before the start so that an exit time equal to it still counts as crossed: for
    // exit time 0, a `previous` of exactly 0 would make ExitReached wait for 1.
    p.normalized = p.previous = normalizedTime - kBeforeStart;
    p.eventsFrom = p.time - kBeforeStart;
    return p;
}

void Animator::Step(Playback& p, float dt, std::vector<EventWindow>& events) const {
    const AnimatorState* s = StateOf(p);
    if (!s) return;
    float position;
    auto clip = ClipOf(p);
    if (s->motionTimeIndex >= 0) {
        // The parameter alone sets the position here, so neither `dt` nor the state's speed moves
        // it.
        position = NormalizedOf(p) * LengthOf(p);
    } else {
        float speed = s->speed;
        if (s->speedParameterIndex >= 0) speed *= _parameters[std::size_t(s->speedParameterIndex)].number;
        p.time += dt * speed;
        position = p.time;
    }
    // The old value must be saved before the new one is computed; ExitReached compares the two.
    p.previous = p.normalized;
    p.normalized = NormalizedOf(p);
    // Only forward movement delivers events. The mark below follows the position backwards as
    // well, so a stretch played again forwards delivers its events again.
    if (clip && position > p.eventsFrom && !clip->events.empty())
        events.push_back({clip, s->Wrap(*clip), p.eventsFrom, position});
    p.eventsFrom = position;
}

bool Animator::HasState(const std::string& state) const {
    return EnsureController() && _controller->FindState(state) >= 0;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    if (!EnsureController()) return;
    int i = _controller->FindState(state);
    if (i < 0) {
        WarnOnce("s:" + state, "no state '" + state + "'");
        return;
    }
    // Only a negative time on the state already current keeps its place. At 0.4 in a state,
    // playing it with -1 goes on from 0.4 and with 0 restarts it; any other state given -1 starts
    // at 0. A running fade is dropped in each case.
    bool keep = i == _current.state && normalizedTime < 0;
    if (!keep) _current = Enter(i, std::max(normalizedTime, 0.0f));
    _fading = false;
}

void Animator::CrossFade(const std::string& state, float seconds, float normalizedTime) {
    if (!EnsureController()) return;
    int i = _controller->FindState(state);
    if (i < 0) {
        WarnOnce("s:" + state, "no state '" + state + "'");
        return;
    }
    // With nothing playing yet there is no pose to fade from, so the state is entered directly.
    if (_current.state < 0) {
        _current = Enter(i, normalizedTime);
        return;
    }
    StartTransition(i, seconds, normalizedTime);
}

std::string Animator::GetCurrentStateName() const {
    const AnimatorState* s = StateOf(_current);
    return s ? s->name : std::string();
}

std::string Animator::GetNextStateName() const {
    // `_next` keeps its old value after a fade ends, so it means something only while `_fading` is
    // set.
    const AnimatorState* s = _fading ? StateOf(_next) : nullptr;
    return s ? s->name : std::string();
}

float Animator::GetNormalizedTime() const {
    return NormalizedOf(_current);
}

// ---- Transitions -----------------------------------------------------------------------------

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const Parameter& p = _parameters[std::size_t(c.parameterIndex)];
        float number = p.type == AnimatorParameterType::Int ? float(p.integer) : p.number;
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If:
                ok = p.flag;
                break;
            case ConditionMode::IfNot:
                ok = !p.flag;
                break;
            case ConditionMode::Greater:
                ok = number > c.threshold;
                break;
            case ConditionMode::Less:
                ok = number < c.threshold;
                break;
            case ConditionMode::Equals:
                // Compares whole numbers, with the threshold rounded: 2.6 matches 3.
                ok = p.integer == int(std::lround(c.threshold));
                break;
            case ConditionMode::NotEquals:
                ok = p.integer != int(std::lround(c.threshold));
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Takes the first transition that passes every test and stops there, so file order is priority
// within each pass.
bool Animator::TryTransitions() {
    const auto& transitions = _controller->transitions;
    for (int pass = 0; pass < 2; ++pass) {  // any-state transitions first
        for (const AnimatorTransition& t : transitions) {
            if (pass == 0 ? t.fromIndex != -1 : t.fromIndex != _current.state) continue;
            if (t.fromIndex == -1 && t.toIndex == _current.state && !t.canTransitionToSelf) continue;
            if (t.hasExitTime && !ExitReached(_current.previous, _current.normalized, t.exitTime)) continue;
            if (!ConditionsHold(t)) continue;
            // Triggers are cleared only for the transition that fires; one that fails another test
            // leaves its triggers set for a later advance.
            for (const AnimatorCondition& c : t.conditions) {
                Parameter& p = _parameters[std::size_t(c.parameterIndex)];
                if (p.type == AnimatorParameterType::Trigger) p.flag = false;  // used up
            }
            float length = LengthOf(_current);
            // A relative duration is a share of the state being left: 0.25 of a 2 second clip
            // fades for 0.5 seconds. A state without a clip counts as one second long.
            float duration = t.fixedDuration ? t.duration : t.duration * (length > 0 ? length : 1);
            StartTransition(t.toIndex, duration, t.offset);
            return true;
        }
    }
    return false;
}

// During a running fade this replaces the target and restarts the fade clock, while `_current`
// stays the source.
void Animator::StartTransition(int to, float duration, float offset) {
    Playback next = Enter(to, offset);
    // Switching at once here also keeps `_fadeDuration` above zero whenever `_fading` is set, and
    // ApplyPose divides by it.
    if (duration <= 0) {
        _current = next;
        _fading = false;
        return;
    }
    _next = next;
    _fading = true;
    _fadeDuration = duration;
    _fadeElapsed = 0;
}

// ---- Running ---------------------------------------------------------------------------------

void Animator::AddToPose(const Playback& p, float weight) {
    auto clip = ClipOf(p);
    if (!clip) return;
    _pose.Add(*clip, _bindings.SlotsOf(clip), ClipTimeOf(p), weight);
}

void Animator::ApplyPose() {
    if (!_bindings.root()) _bindings.SetRoot(&gameObject());
    _pose.Clear();
    // The two weights add up to 1: 0.05 seconds into a 0.2 second fade, the old state has 0.75 and
    // the new one 0.25.
    float w = _fading ? std::clamp(_fadeElapsed / _fadeDuration, 0.0f, 1.0f) : 0;
    AddToPose(_current, 1 - w);
    if (_fading) AddToPose(_next, w);
    _pose.Apply(_bindings);
}

void Animator::Advance(float seconds) {
    if (!EnsureController() || !IsAlive()) return;
    if (_current.state < 0) _current = Enter(_controller->DefaultStateIndex(), 0);
    float dt = seconds * _speed;
    std::vector<EventWindow> events;
    Step(_current, dt, events);
    if (_fading) {
        Step(_next, dt, events);
        // The absolute value lets a fade finish when the animator runs backwards; at speed 0 it
        // stands still.
        _fadeElapsed += std::fabs(dt);
        if (_fadeElapsed >= _fadeDuration) {
            // The target carries on with the time it played during the fade and is not entered
            // again.
            _current = _next;
            _fading = false;
        }
    } else {
        // Transitions are tested only outside a fade, so a trigger set during one stays set until
        // a later advance can use it.
        TryTransitions();
    }
    ApplyPose();
    // Events come last because their handlers may call Play, change the controller or destroy the
    // object. The list is local and shares ownership of its clips, so such calls can't pull them
    // away, and IsAlive is asked before each event.
    for (const EventWindow& w : events)
        w.clip->ForEachEventBetween(w.from, w.to, w.wrap, [&](const AnimationEvent& e) {
            if (IsAlive()) FireAnimationEvent(gameObject(), e, w.clip->name);
        });
}

void Animator::OnEnable() {
    if (!_driver.IsRunning()) _driver = StartRoutine(Drive());
    if (!EnsureController()) return;
    // Parameters set while the object was inactive are lost here, whereas those set before the
    // first enable are kept, as no reset is pending then.
    if (_needsReset) {
        InitParameters();
        _current = Playback{};
        _fading = false;
        _needsReset = false;
    }
    if (_current.state < 0) Advance(0);  // the default state's first pose shows at once
}

// Only notes that a reset is due; OnEnable carries it out, so until then the getters still show
// the old state.
void Animator::OnDisable() {
    // Disabling the component freezes it; deactivating the object starts it over next time.
    if (!gameObject().activeInHierarchy()) _needsReset = true;
}

Routine Animator::Drive() {
    for (;;) {
        // The wait must stay at the top of the loop: the `continue` for a disabled component
        // returns to it, and would otherwise spin without ever yielding.
        co_await NextFrame();
        if (!enabled()) continue;
        Advance(_updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                                : Time::deltaTime());
    }
}

}  // namespace engine

// Only the asset reference is a field, so a controller given to SetController is not part of the
// component's data.
void engine::Animator::fields(engine::Fields& f) { f("controller", _controllerRef)("speed", _speed)("updateMode", _updateMode); }
