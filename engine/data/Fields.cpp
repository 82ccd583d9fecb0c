/*
 * Builds the located error messages of field reading and holds the JSON forms of rotations,
 * colours and curves. Codecs report a bad value through FieldContext::Fail, which throws, so code
 * after a failed check can rely on the checked form. Fields records the names visited while
 * reading, and RejectUnknown compares them with the source afterwards.
 */
#include "engine/data/Fields.h"

#include <cstdio>

namespace engine {

// Empty parts are left out; a full result looks like "a.json: object 'Door', component Fan, field
// '_speed'".
std::string FieldContext::Where() const {
    std::string s = file.empty() ? "<data>" : file;
    if (!object.empty()) s += ": object '" + object + "'";
    if (!component.empty()) s += ", component " + component;
    if (!field.empty()) s += ", field '" + field + "'";
    return s;
}

void FieldContext::Fail(const std::string& what) const { throw LoadError(Where() + ": " + what); }

// Must run after fields() has visited every field, since a name not yet visited would count as
// unknown.
void Fields::RejectUnknown() const {
    if (_mode != Mode::Read) return;
    for (auto it = _in->begin(); it != _in->end(); ++it) {
        if (!_seen.count(it.key())) {
            std::string known;
            for (auto& n : _seen) known += (known.empty() ? "" : ", ") + n;
            // A copy, so the shared context keeps its own path. Inside a nested record "_gun", a
            // stray "_sped" is reported as "_gun._sped".
            FieldContext where = _ctx;
            where.field = _ctx.field.empty() ? it.key() : _ctx.field + "." + it.key();
            where.Fail("unknown field (known: " + (known.empty() ? std::string("none") : known) + ")");
        }
    }
}

namespace detail {
void ReadFloats(const Json& j, float* out, int n, FieldContext& c, const char* what) {
    // The length must match exactly; neither missing nor extra numbers are tolerated.
    if (!j.is_array() || int(j.size()) != n) c.Fail(std::string("expected ") + what + ", got " + j.dump());
    for (int i = 0; i < n; ++i) {
        if (!j[std::size_t(i)].is_number()) c.Fail(std::string("expected ") + what + ", got " + j.dump());
        out[i] = j[std::size_t(i)].get<float>();
    }
}
}  // namespace detail

void FieldCodec<Quat>::Read(const Json& j, Quat& v, FieldContext& c) {
    if (j.is_array() && j.size() == 3) {
        Vec3 e;
        detail::ReadFloats(j, &e.x, 3, c, "Euler angles [x, y, z]");
        v = math::Euler(e);
    } else if (j.is_array() && j.size() == 4) {
        float q[4];
        detail::ReadFloats(j, q, 4, c, "[x, y, z, w]");
        // The file puts w last but the Quat constructor takes it first, hence q[3] in front.
        // Normalising restores unit length after rounding in the file.
        v = glm::normalize(Quat(q[3], q[0], q[1], q[2]));
    } else {
        c.Fail("expected Euler angles [x, y, z] or a quaternion [x, y, z, w], got " + j.dump());
    }
}

// Written as four numbers even if read from Euler angles, so reading back needs no angle
// conversion.
Json FieldCodec<Quat>::Write(const Quat& v, FieldContext&) { return Json::array({v.x, v.y, v.z, v.w}); }

void FieldCodec<Color>::Read(const Json& j, Color& v, FieldContext& c) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        bool ok = false;
        // The length is checked first because sscanf ignores text after the last pair. "#FF8000"
        // gives 255, 128, 0 and keeps alpha at 255, so the colour is (1, 0.502, 0, 1).
        if (s.size() == 7 && s[0] == '#') ok = std::sscanf(s.c_str() + 1, "%02x%02x%02x", &r, &g, &b) == 3;
        if (s.size() == 9 && s[0] == '#') ok = std::sscanf(s.c_str() + 1, "%02x%02x%02x%02x", &r, &g, &b, &a) == 4;
        if (!ok) c.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + j.dump());
        v = Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
        return;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // With three numbers the alpha stays 1, which is opaque.
        float f[4] = {1, 1, 1, 1};
        detail::ReadFloats(j, f, int(j.size()), c, "[r, g, b, a]");
        v = Color(f[0], f[1], f[2], f[3]);
        return;
    }
    c.Fail("expected a colour \"#RRGGBB\" or [r, g, b, a], got " + j.dump());
}

Json FieldCodec<Color>::Write(const Color& v, FieldContext&) { return Json::array({v.r, v.g, v.b, v.a}); }

void FieldCodec<Curve>::Read(const Json& j, Curve& v, FieldContext& c) {
    if (!j.is_array()) c.Fail("expected a curve [[time, value, inTangent, outTangent], ...], got " + j.dump());
    std::vector<CurveKey> keys;
    for (auto& k : j) {
        // A short key keeps zero tangents: [1, 5] becomes time 1, value 5, flat on both sides.
        float f[4] = {0, 0, 0, 0};
        if (!k.is_array() || (k.size() != 2 && k.size() != 4))
            c.Fail("expected a curve key [time, value] or [time, value, inTangent, outTangent], got " + k.dump());
        detail::ReadFloats(k, f, int(k.size()), c, "a curve key");
        keys.push_back({f[0], f[1], f[2], f[3]});
    }
    // Assigned only after all keys have been read, so a bad key leaves the old curve in place.
    v = Curve(std::move(keys));
}

Json FieldCodec<Curve>::Write(const Curve& v, FieldContext&) {
    Json out = Json::array();
    for (auto& k : v.keys()) out.push_back(Json::array({k.time, k.value, k.inTangent, k.outTangent}));
    return out;
}

}  // namespace engine
