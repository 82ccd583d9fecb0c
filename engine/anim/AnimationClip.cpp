// Reading clip files, wrapping playback time, and evaluating curves with their interpolation.
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/data/FieldCodecs.h"

namespace engine {

namespace {

// Tangents of straight lines between neighbouring keys.
Curve LinearTangents(const Curve& c) {
    // Each tangent is the slope to its neighbour: keys (0, 0) and (1, 90) get 90 on the sides that
    // face each other. The outer sides of the first and last key stay as read, and keys at the
    // same time get 0 instead of a division by zero.
    std::vector<CurveKey> keys = c.keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) {
            float dt = keys[i].time - keys[i - 1].time;
            keys[i].inTangent = dt > 0 ? (keys[i].value - keys[i - 1].value) / dt : 0;
        }
        if (i + 1 < keys.size()) {
            float dt = keys[i + 1].time - keys[i].time;
            keys[i].outTangent = dt > 0 ? (keys[i + 1].value - keys[i].value) / dt : 0;
        }
    }
    return Curve(std::move(keys));
}

// Without this a misspelt optional member would be ignored and its default used with no sign of
// it.
void RejectUnknown(const Json& j, std::initializer_list<const char*> known, FieldContext& ctx) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = false;
        for (const char* k : known) ok = ok || it.key() == k;
        if (!ok) {
            std::string list;
            for (const char* k : known) list += (list.empty() ? "" : ", ") + std::string(k);
            ctx.Fail("unknown member '" + it.key() + "' (known: " + list + ")");
        }
    }
}

// Reads an optional member: when it is absent, `value` keeps what the caller put there, so
// defaults must be set before the call. The field name is extended while reading, e.g. "curves[2]"
// to "curves[2].keys", so that an error names the exact place, and is then put back for the next
// member.
template <class T>
void Member(const Json& j, const char* key, T& value, FieldContext& ctx) {
    auto it = j.find(key);
    if (it == j.end()) return;
    std::string saved = ctx.field;
    ctx.field = saved.empty() ? key : saved + "." + key;
    FieldCodec<T>::Read(*it, value, ctx);
    ctx.field = saved;
}

// "animations/Pop.json" gives "Pop". Without a slash, npos + 1 wraps to 0 and the whole label is
// used; without a dot nothing is cut off.
std::string StemOf(const std::string& label) {
    std::string s = label.substr(label.find_last_of('/') + 1);
    return s.substr(0, s.rfind('.'));
}

}  // namespace

// Linear curves go through curve.Evaluate as well, as their tangents were already set on loading;
// only Step needs its own lookup.
float ClipCurve::Evaluate(float time) const {
    if (interpolation != CurveInterpolation::Step) return curve.Evaluate(time);
    const auto& keys = curve.keys();
    if (keys.empty()) return 0;
    // Finds the first key after `time`, so the one before it is in force. With keys (0, 1) and
    // (0.9, 0), time 0.5 gives 1 and 0.9 gives 0; a time before the first key gives the first
    // value. The keys must be in time order.
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const CurveKey& k) { return t < k.time; });
    return it == keys.begin() ? keys.front().value : (it - 1)->value;
}

float AnimationClip::WrapTime(float time, WrapMode mode) const {
    // Also keeps fmod from dividing by zero below.
    if (length <= 0) return 0;
    switch (mode) {
        case WrapMode::Loop: {
            // fmod keeps the sign of `time`, hence the correction: with length 2, time 5 gives 1
            // and -0.5 gives 1.5. A time of exactly `length` gives 0, the start of the next cycle.
            float t = std::fmod(time, length);
            return t < 0 ? t + length : t;
        }
        case WrapMode::PingPong: {
            // A full period is there and back: with length 2, time 3 lies on the way back and
            // gives 4 - 3 = 1, while time 5 gives 1 on the way out again.
            float t = std::fmod(time, 2 * length);
            if (t < 0) t += 2 * length;
            return t > length ? 2 * length - t : t;
        }
        case WrapMode::Once:
        case WrapMode::ClampForever:
            return std::clamp(time, 0.0f, length);
    }
    return 0;
}

AnimationClip AnimationClip::FromJson(const Json& j, const std::string& label) {
    FieldContext ctx;
    ctx.file = label;
    if (!j.is_object()) ctx.Fail("a clip is an object {\"length\", \"wrapMode\", \"curves\", \"events\"}");
    RejectUnknown(j, {"name", "length", "wrapMode", "curves", "events"}, ctx);

    AnimationClip clip;
    clip.name = StemOf(label);
    Member(j, "name", clip.name, ctx);
    bool hasLength = j.contains("length");
    Member(j, "length", clip.length, ctx);
    // Written as a negated >= so that NaN is refused too.
    if (hasLength && !(clip.length >= 0)) ctx.Fail("\"length\" must not be negative");
    Member(j, "wrapMode", clip.wrapMode, ctx);

    if (j.contains("curves")) {
        const Json& list = j["curves"];
        if (!list.is_array()) ctx.Fail("\"curves\" must be a list");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Json& cj = list[i];
            ctx.field = "curves[" + std::to_string(i) + "]";
            if (!cj.is_object()) ctx.Fail("a curve is {\"path\", \"property\", \"keys\"}");
            RejectUnknown(cj, {"path", "property", "keys", "interpolation"}, ctx);
            if (!cj.contains("property")) ctx.Fail("a curve needs a \"property\"");
            if (!cj.contains("keys")) ctx.Fail("a curve needs \"keys\"");
            ClipCurve c;
            Member(cj, "path", c.path, ctx);
            Member(cj, "property", c.property, ctx);
            Member(cj, "keys", c.curve, ctx);
            if (c.curve.empty()) ctx.Fail("a curve needs at least one key");
            // Set before "interpolation" is read, so a file can still override it.
            if (c.property == "active") c.interpolation = CurveInterpolation::Step;
            Member(cj, "interpolation", c.interpolation, ctx);
            if (c.interpolation == CurveInterpolation::Linear) c.curve = LinearTangents(c.curve);
            // Without a given length the clip lasts until the latest last key: curves ending at 1
            // and 0.9 give 1. The check for an empty curve above makes back() valid.
            if (!hasLength) clip.length = std::max(clip.length, c.curve.keys().back().time);
            clip.curves.push_back(std::move(c));
        }
    }
    if (j.contains("events")) {
        const Json& list = j["events"];
        if (!list.is_array()) ctx.Fail("\"events\" must be a list");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Json& ej = list[i];
            ctx.field = "events[" + std::to_string(i) + "]";
            if (!ej.is_object()) ctx.Fail("an event is {\"time\", \"function\", \"arg\"}");
            RejectUnknown(ej, {"time", "function", "arg"}, ctx);
            if (!ej.contains("function")) ctx.Fail("an event needs a \"function\"");
            AnimationEvent e;
            Member(ej, "time", e.time, ctx);
            Member(ej, "function", e.function, ctx);
            // A null "arg" counts as none, and the event then suits methods without a parameter.
            if (ej.contains("arg") && !ej["arg"].is_null()) e.arg = std::make_shared<const Json>(ej["arg"]);
            clip.events.push_back(std::move(e));
        }
        // Stable, so events at the same time fire in file order when played forwards; the backward
        // half of a ping-pong walks the list in reverse.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    return clip;
}

std::shared_ptr<AnimationClip> AssetLoader<AnimationClip>::Load(const std::string& path) {
    // Broken files are remembered as null, so they are reported once.
    static std::map<std::string, std::shared_ptr<AnimationClip>> cache;
    // The asset root is part of the key, so the same path under another root is read separately.
    std::string key = Assets::Root() + "|" + path;
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    std::shared_ptr<AnimationClip> clip;
    try {
        clip = std::make_shared<AnimationClip>(AnimationClip::FromJson(Assets::ReadJson(path), path));
    } catch (const std::exception& e) {
        Log::Error(std::string("animation clip ") + path +
                   " could not be read, it plays nothing: " + e.what());
    }
    // Every user of the path shares this one clip, and the static cache keeps it loaded even when
    // nobody plays it.
    cache[key] = clip;
    return clip;
}

}  // namespace engine
