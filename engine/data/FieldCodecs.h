// JSON forms of the basic field types:
//   bool, integers, floats: JSON numbers and booleans (no silent conversions between them)
//   strings: JSON strings
//   enumerations: their number, or their name when EnumNames<T> is given
//   Vec2/Vec3/Vec4: [x, y, (z, w)] ; Quat: Euler degrees [x, y, z] or [x, y, z, w]
//   Color: "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] in 0..1
//   Curve: [[time, value, inTangent, outTangent], ...]
//   std::vector<T>: arrays ; types with fields(): objects of their fields
//   Ref<T>: the id or path of an object of the same file, or null
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"

namespace engine {

template <>
struct FieldCodec<bool> {
    static void Read(const Json& j, bool& v, FieldContext& c) {
        if (!j.is_boolean()) c.Fail("expected true or false, got " + j.dump());
        v = j.get<bool>();
    }
    static Json Write(const bool& v, FieldContext&) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const Json& j, T& v, FieldContext& c) {
        // Judged by how the number is written: 3 is accepted, while 3.0 is a floating-point value
        // in JSON and is refused.
        if (!j.is_number_integer()) c.Fail("expected a whole number, got " + j.dump());
        v = j.get<T>();
    }
    static Json Write(const T& v, FieldContext&) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Read(const Json& j, T& v, FieldContext& c) {
        // Whole numbers pass too, so an author may write 2 for 2.0.
        if (!j.is_number()) c.Fail("expected a number, got " + j.dump());
        v = j.get<T>();
    }
    static Json Write(const T& v, FieldContext&) { return v; }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const Json& j, std::string& v, FieldContext& c) {
        if (!j.is_string()) c.Fail("expected a string, got " + j.dump());
        v = j.get<std::string>();
    }
    static Json Write(const std::string& v, FieldContext&) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Read(const Json& j, T& v, FieldContext& c) {
        // A number is cast directly without consulting EnumNames, so this form works for
        // enumerations with or without names.
        if (j.is_number_integer()) {
            v = static_cast<T>(j.get<std::underlying_type_t<T>>());
            return;
        }
        // `names` exists only in specialisations, so this branch must be discarded at compile time
        // for the others. A specialisation has to supply `defined` as true to have its names used.
        if constexpr (EnumNames<T>::defined) {
            if (j.is_string()) {
                for (auto& [value, name] : EnumNames<T>::names)
                    if (j.get<std::string>() == name) {
                        v = value;
                        return;
                    }
                c.Fail("unknown value " + j.dump());
            }
        }
        c.Fail("expected an enumeration value, got " + j.dump());
    }
    static Json Write(const T& v, FieldContext&) {
        if constexpr (EnumNames<T>::defined) {
            for (auto& [value, name] : EnumNames<T>::names)
                if (value == v) return name;
        }
        // A value without a listed name is written as its number, which Read accepts again.
        return static_cast<std::underlying_type_t<T>>(v);
    }
};

namespace detail {
// Fills `out` with exactly `n` floats, so it needs room for that many. The vector codecs pass the
// address of `x` and rely on the remaining members following it in memory. `what` is the expected
// form quoted in the error message.
void ReadFloats(const Json& j, float* out, int n, FieldContext& c, const char* what);
}

template <>
struct FieldCodec<Vec2> {
    static void Read(const Json& j, Vec2& v, FieldContext& c) { detail::ReadFloats(j, &v.x, 2, c, "[x, y]"); }
    static Json Write(const Vec2& v, FieldContext&) { return Json::array({v.x, v.y}); }
};
template <>
struct FieldCodec<Vec3> {
    static void Read(const Json& j, Vec3& v, FieldContext& c) { detail::ReadFloats(j, &v.x, 3, c, "[x, y, z]"); }
    static Json Write(const Vec3& v, FieldContext&) { return Json::array({v.x, v.y, v.z}); }
};
template <>
struct FieldCodec<Vec4> {
    static void Read(const Json& j, Vec4& v, FieldContext& c) {
        detail::ReadFloats(j, &v.x, 4, c, "[x, y, z, w]");
    }
    static Json Write(const Vec4& v, FieldContext&) { return Json::array({v.x, v.y, v.z, v.w}); }
};
template <>
struct FieldCodec<Quat> {
    static void Read(const Json& j, Quat& v, FieldContext& c);
    static Json Write(const Quat& v, FieldContext&);
};
template <>
struct FieldCodec<Color> {
    static void Read(const Json& j, Color& v, FieldContext& c);
    static Json Write(const Color& v, FieldContext&);
};
template <>
struct FieldCodec<Curve> {
    static void Read(const Json& j, Curve& v, FieldContext& c);
    static Json Write(const Curve& v, FieldContext&);
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const Json& j, std::vector<T>& v, FieldContext& c) {
        if (!j.is_array()) c.Fail("expected an array, got " + j.dump());
        // The array replaces the old contents: elements are rebuilt from their defaults, so a
        // record's fields left out of the file don't keep earlier values.
        v.clear();
        v.resize(j.size());  // sized once: reference fix-ups keep pointers into it
        std::string saved = c.field;
        for (std::size_t i = 0; i < j.size(); ++i) {
            // Extends the path for error messages: element 2 of "_targets" reports as
            // "_targets[2]", and nested arrays add a further index. It builds on `saved` so that
            // indices don't pile up from one element to the next.
            c.field = saved + "[" + std::to_string(i) + "]";
            FieldCodec<T>::Read(j[i], v[i], c);
        }
        c.field = saved;
    }
    static Json Write(const std::vector<T>& v, FieldContext& c) {
        Json out = Json::array();
        for (const T& e : v) out.push_back(FieldCodec<T>::Write(e, c));
        return out;
    }
};

/// A record with fields of its own (nested data): a JSON object of its fields.
template <class T>
struct FieldCodec<T, std::enable_if_t<detail::HasFields<T>::value && !std::is_base_of_v<Object, T>>> {
    static void Read(const Json& j, T& v, FieldContext& c) { ReadFields(j, v, c); }
    // The cast is needed because one non-const fields() serves both directions. In write mode
    // Fields only passes the values on to their codecs' Write.
    static Json Write(const T& v, FieldContext& c) { return WriteFields(const_cast<T&>(v), c); }
};

template <class T>
struct FieldCodec<Ref<T>> {
    // Works in two steps because a reference may name an object that comes later in the file.
    // Reading checks only the JSON form and queues a fix-up; the lookup and the type check happen
    // when the fix-ups run. Until then a non-null reference keeps its previous value. Null is
    // applied at once.
    static void Read(const Json& j, Ref<T>& v, FieldContext& c) {
        if (j.is_null()) {
            v.Reset();
            return;
        }
        if (!j.is_string()) c.Fail("expected the id of an object or null, got " + j.dump());
        // Both are required: the queue to postpone the lookup and resolve to carry it out. A
        // context without them, such as the one Assets::LoadData builds, can read only null
        // references.
        if (!c.resolve || !c.fixups) c.Fail("object references are not allowed here");
        std::string id = j.get<std::string>();
        // The copy also keeps the file, object and field names, so a late failure still points at
        // the right place.
        FieldContext where = c;  // copied: the fix-up runs after this field is done
        where.fixups = nullptr;
        // A plain pointer into the owner, so the object or vector holding this reference must
        // neither move nor be destroyed before the fix-ups have run.
        Ref<T>* slot = &v;
        c.fixups->push_back([slot, id, where] {
            Object* found = where.resolve(id);
            if (!found) where.Fail("no object '" + id + "' in this file");
            T* target = Cast(found);
            if (!target) where.Fail("object '" + id + "' has no " + TypeLabel());
            slot->Reset(target);
        });
    }
    static Json Write(const Ref<T>& v, FieldContext& c) {
        // An empty reference, or a context that cannot name objects, gives null, which reads back
        // as an empty reference.
        if (!v || !c.nameOf) return nullptr;
        auto* obj = dynamic_cast<const Object*>(v.Get());
        return c.nameOf(obj);
    }
    // Accepts the named object itself if it is a T, otherwise goes through its GameObject: a
    // Ref<Transform> may name any component and gets the transform of the object it sits on. Gives
    // null when nothing fits.
    static T* Cast(Object* found);
    static std::string TypeLabel();
};

}  // namespace engine

#include "engine/data/RefCast.h"
#include "engine/data/Assets.h"
#include "engine/data/SceneEventCodec.h"
