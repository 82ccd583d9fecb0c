// AnimatorController: the state machine an Animator runs, read from a JSON asset
// (controllers/Door.json):
//
//   { "parameters": [ { "name": "Open", "type": "trigger" },
//                     { "name": "Speed", "type": "float", "default": 1 },
//                     { "name": "PlayTime", "type": "float" } ],
//     "defaultState": "Closed",
//     "states": [ { "name": "Closed", "clip": "animations/DoorClosed.json" },
//                 { "name": "Opening", "clip": "animations/DoorOpen.json", "speed": 1,
//                   "speedParameter": "Speed", "loop": false },
//                 { "name": "Scrub", "clip": "animations/DoorOpen.json", "motionTime": "PlayTime" } ],
//     "transitions": [ { "from": "Closed", "to": "Opening", "duration": 0.2,
//                        "conditions": [ { "parameter": "Open", "mode": "if" } ] },
//                      { "from": "*", "to": "Closed", "hasExitTime": true, "exitTime": 0.9 } ] }
//
// Parameters: float, int, bool or trigger, with an optional "default" (a number or a bool).
// A state plays its clip at "speed" times the float "speedParameter" (when given); "loop"
// overrides the clip's wrap mode (true: loop, false: hold the last pose); "motionTime" names
// a float parameter that gives the state's normalised time directly (0 start, 1 end).
// Transitions: "from" is a state or "*" (any state, checked first); every condition must hold
// (modes if, ifNot for bools and triggers; greater, less for numbers; equals, notEquals for
// ints, against "threshold"); "hasExitTime" also waits for the source's normalised time to
// reach "exitTime" (below 1: once per loop); "duration" is the cross-fade in seconds, or a
// fraction of the source state's length when "fixedDuration" is false; "offset" is the
// destination's starting normalised time; "canTransitionToSelf" (any-state only, default
// true) lets the transition restart the state it leads to. Triggers a transition uses are
// consumed when it fires. Defaults: hasExitTime false, exitTime 1, duration 0.25 s.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/data/AssetRef.h"
#include "engine/data/FieldsFwd.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

template <>
struct EnumNames<AnimatorParameterType> {
    static constexpr bool defined = true;
    static constexpr std::pair<AnimatorParameterType, const char*> names[] = {
        {AnimatorParameterType::Float, "float"},
        {AnimatorParameterType::Int, "int"},
        {AnimatorParameterType::Bool, "bool"},
        {AnimatorParameterType::Trigger, "trigger"},
    };
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEquals };

template <>
struct EnumNames<ConditionMode> {
    static constexpr bool defined = true;
    static constexpr std::pair<ConditionMode, const char*> names[] = {
        {ConditionMode::If, "if"},           {ConditionMode::IfNot, "ifNot"},
        {ConditionMode::Greater, "greater"}, {ConditionMode::Less, "less"},
        {ConditionMode::Equals, "equals"},   {ConditionMode::NotEquals, "notEquals"},
    };
};

/// A number or a bool, as parameter defaults are written.
struct ParameterValue {
    float number = 0;
    bool flag = false;
};

template <>
struct FieldCodec<ParameterValue> {
    static void Read(const Json& j, ParameterValue& v, FieldContext& c);
    static Json Write(const ParameterValue& v, FieldContext& c);
};

/// A bool that may be left out ("use the clip's own setting").
struct OptionalBool {
    bool given = false;
    bool value = false;
};

template <>
struct FieldCodec<OptionalBool> {
    static void Read(const Json& j, OptionalBool& v, FieldContext& c);
    static Json Write(const OptionalBool& v, FieldContext& c);
};

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    ParameterValue defaultValue;
    void fields(engine::Fields& f);
};

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
    int parameterIndex = -1;  // resolved on load
    void fields(engine::Fields& f);
};

struct AnimatorState {
    std::string name;
    AssetRef<AnimationClip> clip;
    float speed = 1;
    std::string speedParameter;
    std::string motionTime;
    OptionalBool loop;
    int speedParameterIndex = -1;  // resolved on load
    int motionTimeIndex = -1;
    void fields(engine::Fields& f);
    /// The wrap mode the state plays its clip with.
    WrapMode Wrap(const AnimationClip& c) const {
        if (!loop.given) return c.wrapMode;
        return loop.value ? WrapMode::Loop : WrapMode::ClampForever;
    }
};

struct AnimatorTransition {
    std::string from;  // "*": any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0.25f;
    bool fixedDuration = true;
    float offset = 0;
    bool canTransitionToSelf = true;
    int fromIndex = -1;  // resolved on load; -1: any state
    int toIndex = -1;
    void fields(engine::Fields& f);
};

class AnimatorController {
public:
    std::vector<AnimatorParameter> parameters;
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    void fields(engine::Fields& f);

    /// Reads and checks a controller document; throws LoadError naming `label` and the
    /// member at fault (unknown state or parameter, a condition that does not suit its
    /// parameter's type...).
    static AnimatorController FromJson(const Json& document, const std::string& label);

    int FindState(const std::string& name) const;
    int FindParameter(const std::string& name) const;
    /// Index of the default state ("defaultState", else the first state; -1 when none).
    int DefaultStateIndex() const { return _defaultIndex; }

private:
    void Resolve(FieldContext& ctx);
    int _defaultIndex = -1;
};

template <>
struct AssetLoader<AnimatorController> {
    /// The controller at `path` (shared, read once); null, with one log line, when broken.
    static std::shared_ptr<AnimatorController> Load(const std::string& path);
};

}  // namespace engine
