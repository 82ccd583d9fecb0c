// AnimationClip: curves over time bound to properties of an object and its children, with
// a length, a wrap mode and optional events. Clips are asset files under animations/:
//
//   { "name": "Open", "length": 1.0, "wrapMode": "once",
//     "curves": [ { "path": "Lid", "property": "localEulerAngles.x", "keys": [[0, 0], [1, 90]],
//                   "interpolation": "linear" },
//                 { "path": "", "property": "active", "keys": [[0, 1], [0.9, 0]] } ],
//     "events": [ { "time": 0.5, "function": "OnLidOpen", "arg": 3 } ] }
//
// "path" names a child by a "/"-separated path of names from the animated object ("" is the
// object itself); "property" is any name the property registry knows (AnimatedProperties.h).
// "interpolation": "smooth" (default; keys may carry tangents), "linear" (straight lines
// between keys) or "step" (holds each key's value until the next; the default for "active").
// "length" defaults to the last key time; "wrapMode" is once, loop, pingPong or clampForever.
// An event calls a bindable method (ComponentRegistry Methods) on every component of the
// animated object that has it, with the constant "arg" when the method takes one.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/data/AssetRef.h"
#include "engine/data/FieldsFwd.h"

namespace engine {

enum class WrapMode { Once, Loop, PingPong, ClampForever };

template <>
struct EnumNames<WrapMode> {
    static constexpr bool defined = true;
    static constexpr std::pair<WrapMode, const char*> names[] = {
        {WrapMode::Once, "once"},
        {WrapMode::Loop, "loop"},
        {WrapMode::PingPong, "pingPong"},
        {WrapMode::ClampForever, "clampForever"},
    };
};

enum class CurveInterpolation { Smooth, Linear, Step };

template <>
struct EnumNames<CurveInterpolation> {
    static constexpr bool defined = true;
    static constexpr std::pair<CurveInterpolation, const char*> names[] = {
        {CurveInterpolation::Smooth, "smooth"},
        {CurveInterpolation::Linear, "linear"},
        {CurveInterpolation::Step, "step"},
    };
};

/// One animated property: which child, which property, and its values over time.
struct ClipCurve {
    std::string path;
    std::string property;
    Curve curve;
    CurveInterpolation interpolation = CurveInterpolation::Smooth;

    /// The value at clip time `time` (already wrapped into the clip).
    float Evaluate(float time) const;
};

/// A call made when playback passes `time`.
struct AnimationEvent {
    float time = 0;
    std::string function;
    std::shared_ptr<const Json> arg;  // null: the method takes no argument
    mutable bool warned = false;  // a bad receiver is reported once, not every loop
};

class AnimationClip {
public:
    std::string name;
    float length = 0;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<ClipCurve> curves;
    std::vector<AnimationEvent> events;  // sorted by time

    /// Reads a clip document; throws LoadError naming `label` and the member at fault.
    static AnimationClip FromJson(const Json& document, const std::string& label);

    /// Maps playback time (seconds since the start, any size) into the clip by `mode`.
    float WrapTime(float time, WrapMode mode) const;
    float WrapTime(float time) const { return WrapTime(time, wrapMode); }
    /// True when playing with `mode` never comes to an end by itself.
    static bool Repeats(WrapMode mode) { return mode == WrapMode::Loop || mode == WrapMode::PingPong; }

    /// Calls `fire` for every event that playback passes going from `from` to `to` (playback
    /// times, from < to; an event exactly at `to` counts, one at `from` does not).
    template <class F>
    void ForEachEventBetween(float from, float to, WrapMode mode, F&& fire) const;
};

template <>
struct AssetLoader<AnimationClip> {
    /// The clip at `path` (shared, read once); null, with one log line, when it is broken.
    static std::shared_ptr<AnimationClip> Load(const std::string& path);
};

template <class F>
void AnimationClip::ForEachEventBetween(float from, float to, WrapMode mode, F&& fire) const {
    if (events.empty() || !(to > from)) return;
    if (length <= 0 || !Repeats(mode)) {
        for (const AnimationEvent& e : events)
            if (e.time > from && e.time <= to) fire(e);
        return;
    }
    // Walk the cycles the interval touches; ping-pong plays every odd cycle backwards.
    long first = long(std::floor(from / length));
    long last = long(std::floor(to / length));
    if (last - first > 64) first = last - 64;  // a huge step fires each event a bounded number of times
    for (long k = first; k <= last; ++k) {
        float base = float(k) * length;
        bool backwards = mode == WrapMode::PingPong && (k % 2 != 0);
        auto inWindow = [&](const AnimationEvent& e) {
            float at = base + (backwards ? length - e.time : e.time);
            return at > from && at <= to;
        };
        if (backwards) {
            for (auto it = events.rbegin(); it != events.rend(); ++it)
                if (inWindow(*it)) fire(*it);
        } else {
            for (const AnimationEvent& e : events)
                if (inWindow(e)) fire(e);
        }
    }
}

}  // namespace engine
