// Reading controller files and checking that every name in them refers to something.
#include "engine/anim/AnimatorController.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/data/FieldCodecs.h"

namespace engine {

// Turns a controller's JSON into a checked state machine whose names are replaced by indices. Load
// looks in its cache and otherwise has FromJson read the fields, with the two codecs here handling
// values that may take several forms, and then run Resolve. Resolve fills in the index members the
// Animator uses while running, so a controller that comes out of FromJson needs no name lookups or
// range checks for them. A failed check ends the read, and Load turns that into a logged null.
void FieldCodec<ParameterValue>::Read(const Json& j, ParameterValue& v, FieldContext& c) {
    if (j.is_boolean()) {
        v.flag = j.get<bool>();
        // Both members are filled whichever form was written, because the codec doesn't know the
        // parameter's type. True gives 1, and 0.5 gives a set flag.
        v.number = v.flag ? 1.0f : 0.0f;
    } else if (j.is_number()) {
        v.number = j.get<float>();
        v.flag = v.number != 0;
    } else {
        c.Fail("expected a number or true/false, got " + j.dump());
    }
}

// The number is enough for a value that came from Read: true was stored as 1, and 1 reads back as
// a set flag.
Json FieldCodec<ParameterValue>::Write(const ParameterValue& v, FieldContext&) { return v.number; }

Json FieldCodec<OptionalBool>::Write(const OptionalBool& v, FieldContext&) {
    // Null keeps "not given" apart from false, which would override the clip's wrap mode.
    return v.given ? Json(v.value) : Json(nullptr);
}

void FieldCodec<OptionalBool>::Read(const Json& j, OptionalBool& v, FieldContext& c) {
    if (j.is_null()) {
        v = OptionalBool{};
        return;
    }
    if (!j.is_boolean()) c.Fail("expected true, false or null, got " + j.dump());
    v.given = true;
    v.value = j.get<bool>();
}

// Returns the first exact match or -1. Resolve refuses duplicate names, so in a checked controller
// there is at most one.
int AnimatorController::FindState(const std::string& name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return int(i);
    return -1;
}

int AnimatorController::FindParameter(const std::string& name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return int(i);
    return -1;
}

// Needs the lists complete and in their final order, because it stores positions in them; adding,
// removing or moving entries later would leave the indices wrong. `ctx.field` is set ahead of each
// group of checks so that a failure names the entry at fault.
void AnimatorController::Resolve(FieldContext& ctx) {
    // Parameters and states share this map under the prefixes "p:" and "s:", so a parameter and a
    // state may have the same name but two states may not.
    std::map<std::string, int> seen;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        ctx.field = "parameters[" + std::to_string(i) + "]";
        if (parameters[i].name.empty()) ctx.Fail("a parameter needs a \"name\"");
        if (!seen.emplace("p:" + parameters[i].name, 0).second)
            ctx.Fail("the parameter '" + parameters[i].name + "' is declared twice");
    }
    auto floatParameter = [&](const std::string& name, const char* what) {
        // An empty name means the member was left out. The -1 is kept as the index, and the
        // Animator tests for it before using the parameter.
        if (name.empty()) return -1;
        int p = FindParameter(name);
        // Fail must not return: with `p` at -1 the next line would index outside the list.
        if (p < 0) ctx.Fail(std::string(what) + " names no parameter '" + name + "'");
        if (parameters[std::size_t(p)].type != AnimatorParameterType::Float)
            ctx.Fail(std::string(what) + " '" + name + "' must be a float parameter");
        return p;
    };
    for (std::size_t i = 0; i < states.size(); ++i) {
        AnimatorState& s = states[i];
        ctx.field = "states[" + std::to_string(i) + "]";
        if (s.name.empty()) ctx.Fail("a state needs a \"name\"");
        if (s.name == "*") ctx.Fail("\"*\" means any state and cannot name one");
        if (!seen.emplace("s:" + s.name, 0).second) ctx.Fail("the state '" + s.name + "' is declared twice");
        s.speedParameterIndex = floatParameter(s.speedParameter, "\"speedParameter\"");
        s.motionTimeIndex = floatParameter(s.motionTime, "\"motionTime\"");
    }
    ctx.field = "defaultState";
    if (defaultState.empty()) {
        // Without states the index stays -1, which the Animator treats as having nothing to play.
        _defaultIndex = states.empty() ? -1 : 0;
    } else {
        _defaultIndex = FindState(defaultState);
        if (_defaultIndex < 0) ctx.Fail("no state '" + defaultState + "'");
    }
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        AnimatorTransition& t = transitions[i];
        ctx.field = "transitions[" + std::to_string(i) + "]";
        // -1 stands both for any state and for a name that wasn't found, so the check below has to
        // look at the text again. Without it a misspelt "from" would turn into an any-state
        // transition.
        t.fromIndex = t.from == "*" ? -1 : FindState(t.from);
        if (t.from != "*" && t.fromIndex < 0)
            ctx.Fail("\"from\" names no state '" + t.from + "' (\"*\": any state)");
        t.toIndex = FindState(t.to);
        if (t.toIndex < 0) ctx.Fail("\"to\" names no state '" + t.to + "'");
        if (!t.hasExitTime && t.conditions.empty())
            ctx.Fail("a transition needs conditions or \"hasExitTime\" (it would fire at once, every frame)");
        if (t.duration < 0) ctx.Fail("\"duration\" must not be negative");
        for (std::size_t k = 0; k < t.conditions.size(); ++k) {
            AnimatorCondition& c = t.conditions[k];
            ctx.field = "transitions[" + std::to_string(i) + "].conditions[" + std::to_string(k) + "]";
            c.parameterIndex = FindParameter(c.parameter);
            if (c.parameterIndex < 0) ctx.Fail("no parameter '" + c.parameter + "'");
            AnimatorParameterType type = parameters[std::size_t(c.parameterIndex)].type;
            bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
            bool modeForFlags = c.mode == ConditionMode::If || c.mode == ConditionMode::IfNot;
            bool modeForInts = c.mode == ConditionMode::Equals || c.mode == ConditionMode::NotEquals;
            // The first half pairs if and ifNot with bools and triggers, and the other modes with
            // numbers. The second half limits equals and notEquals to ints. Greater on a bool
            // fails the first, equals on a float passes it and fails the second, and greater on an
            // int passes both.
            if (flag != modeForFlags || (modeForInts && type != AnimatorParameterType::Int))
                ctx.Fail("the condition mode does not suit the " +
                         std::string(EnumNames<AnimatorParameterType>::names[int(type)].second) +
                         " parameter '" + c.parameter + "'");
        }
    }
    ctx.field.clear();
}

AnimatorController AnimatorController::FromJson(const Json& document, const std::string& label) {
    FieldContext ctx;
    ctx.file = label;
    AnimatorController controller;
    ReadFields(document, controller, ctx);
    // Must follow ReadFields, which supplies the names to look up. Skipping it would leave each
    // `fromIndex` at -1, and so make every transition an any-state one.
    controller.Resolve(ctx);
    return controller;
}

std::shared_ptr<AnimatorController> AssetLoader<AnimatorController>::Load(const std::string& path) {
    // Broken files are remembered as null, so they are reported once.
    static std::map<std::string, std::shared_ptr<AnimatorController>> cache;
    // The root is part of the key, so the same relative path under another asset root is a
    // separate entry.
    std::string key = Assets::Root() + "|" + path;
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    std::shared_ptr<AnimatorController> controller;
    try {
        controller =
            std::make_shared<AnimatorController>(AnimatorController::FromJson(Assets::ReadJson(path), path));
    } catch (const std::exception& e) {
        Log::Error(std::string("animator controller ") + path +
                   " could not be read, it plays nothing: " + e.what());
    }
    // Entries are never removed here, so a loaded controller stays in memory and later changes to
    // its file are not picked up. Callers share one object per key.
    cache[key] = controller;
    return controller;
}

}  // namespace engine

void engine::AnimatorParameter::fields(engine::Fields& f) { f("name", name)("type", type)("default", defaultValue); }

// `parameterIndex` is left out on purpose of the format: Resolve derives it from the name on each
// load, as it does the indices of states and transitions.
void engine::AnimatorCondition::fields(engine::Fields& f) { f("parameter", parameter)("mode", mode)("threshold", threshold); }

void engine::AnimatorState::fields(engine::Fields& f) {
    f("name", name)("clip", clip)("speed", speed)("speedParameter", speedParameter);
    f("motionTime", motionTime)("loop", loop);
}

void engine::AnimatorTransition::fields(engine::Fields& f) {
    f("from", from)("to", to)("conditions", conditions)("hasExitTime", hasExitTime)("exitTime", exitTime);
    f("duration", duration)("fixedDuration", fixedDuration)("offset", offset);
    f("canTransitionToSelf", canTransitionToSelf);
}

// The order in the document doesn't matter to name lookups, since they start only after all four
// members are read.
void engine::AnimatorController::fields(engine::Fields& f) {
    f("parameters", parameters)("defaultState", defaultState)("states", states)("transitions",
                                                                                transitions);
}
