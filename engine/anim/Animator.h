// Animator: runs an AnimatorController on its object. Game code sets named parameters
// (SetFloat, SetInteger, SetBool, SetTrigger); after every Update the animator advances the
// current state, takes the first transition whose conditions hold (any-state transitions
// first, then the current state's, in file order), cross-fades between the two states'
// sampled values over the transition's duration and writes the pose.
//
//   { "type": "Animator", "controller": "controllers/Door.json", "speed": 1, "updateMode": "normal" }
//
// "updateMode": "normal" follows game time (time scale 0 freezes it), "unscaledTime" does
// not (menus shown while the game is paused). Disabling the component freezes it where it
// is; deactivating its object resets it: when the object is active again, parameters take
// their defaults and the default state starts over. Properties a state does not animate
// keep whatever value they have, except during a cross-fade, where they blend to or from
// the value they had when first animated.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationBindings.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/data/FieldsFwd.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

template <>
struct EnumNames<AnimatorUpdateMode> {
    static constexpr bool defined = true;
    static constexpr std::pair<AnimatorUpdateMode, const char*> names[] = {
        {AnimatorUpdateMode::Normal, "normal"},
        {AnimatorUpdateMode::UnscaledTime, "unscaledTime"},
    };
};

class Animator final : public Component {
public:
    static constexpr const char* TypeName = "Animator";
    void fields(engine::Fields& f);
    static void methods(Methods<Animator>& m);

    // ---- Parameters (unknown names and wrong types are logged once and ignored) ------------
    void SetFloat(const std::string& name, float value);
    void SetInteger(const std::string& name, int value);
    void SetBool(const std::string& name, bool value);
    /// Sets a trigger; it stays set until a transition uses it or ResetTrigger.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    float GetFloat(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    /// A bool parameter, or whether a trigger is set.
    bool GetBool(const std::string& name) const;
    bool HasParameter(const std::string& name) const;

    // ---- States --------------------------------------------------------------------------
    /// Switches to the state now, dropping any cross-fade; another state starts from 0, the
    /// current one goes on from where it is.
    void Play(const std::string& state) { Play(state, -1); }
    /// Switches to the state now at `normalizedTime` (negative: as Play(state)).
    void Play(const std::string& state, float normalizedTime);
    /// Cross-fades from the current state to `state` over `seconds`.
    void CrossFade(const std::string& state, float seconds, float normalizedTime = 0);
    /// Name of the current state (the one being left during a cross-fade); empty when none.
    std::string GetCurrentStateName() const;
    bool IsInState(const std::string& state) const { return GetCurrentStateName() == state; }
    /// Name of the state being faded to, empty outside a cross-fade.
    std::string GetNextStateName() const;
    bool IsInTransition() const { return _fading; }
    /// Normalised time of the current state: 0 at its start, 1 at the end of its clip, 2 at
    /// the end of a second loop.
    float GetNormalizedTime() const;
    bool HasState(const std::string& state) const;

    // ---- Set-up --------------------------------------------------------------------------
    /// Uses a controller made in code in place of the "controller" asset; resets the state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    /// The controller in use (null when none, or when its file is broken).
    const AnimatorController* controller() const;
    float speed() const { return _speed; }
    void SetSpeed(float value) { _speed = value; }
    AnimatorUpdateMode updateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }

    /// Advances by `seconds` (before the speed) and applies the pose now; the frame loop
    /// calls this after every Update with the frame's game or unscaled time.
    void Advance(float seconds);

private:
    struct Playback {
        int state = -1;
        float time = 0;        // seconds played, by the state's speed, not wrapped
        float normalized = 0;  // normalised time after the last advance
        float previous = 0;    // ... and before it (exit times are crossed between the two)
        float eventsFrom = 0;  // playback time up to which events were delivered
    };
    struct Parameter {
        AnimatorParameterType type = AnimatorParameterType::Float;
        float number = 0;
        int integer = 0;
        bool flag = false;
    };
    struct EventWindow {
        std::shared_ptr<const AnimationClip> clip;
        WrapMode wrap;
        float from, to;
    };

    void OnEnable() override;
    void OnDisable() override;
    Routine Drive();

    bool EnsureController() const;
    void ResetState();
    void InitParameters() const;
    Parameter* Param(const std::string& name, AnimatorParameterType a, AnimatorParameterType b,
                     const char* use) const;
    const AnimatorState* StateOf(const Playback& p) const;
    std::shared_ptr<const AnimationClip> ClipOf(const Playback& p) const;
    float LengthOf(const Playback& p) const;
    float NormalizedOf(const Playback& p) const;
    float ClipTimeOf(const Playback& p) const;
    Playback Enter(int state, float normalizedTime) const;
    void Step(Playback& p, float dt, std::vector<EventWindow>& events) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool TryTransitions();
    void StartTransition(int to, float duration, float offset);
    void AddToPose(const Playback& p, float weight);
    void ApplyPose();
    void WarnOnce(const std::string& key, const std::string& line) const;

    AssetRef<AnimatorController> _controllerRef;
    float _speed = 1;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;

    mutable std::shared_ptr<const AnimatorController> _controller;
    mutable bool _controllerChecked = false;
    mutable std::vector<Parameter> _parameters;
    mutable std::set<std::string> _warned;
    bool _needsReset = false;  // set when the object was deactivated
    Playback _current;
    Playback _next;
    bool _fading = false;
    float _fadeDuration = 0;
    float _fadeElapsed = 0;
    AnimationBindings _bindings;
    AnimationPose _pose;
    RoutineHandle _driver;
};

}  // namespace engine
