// Fields: the one declaration of a type's editor-set fields.
//
//   void fields(engine::Fields& f) {
//       f("_maxPushingForce", _maxPushingForce);
//       f("_target", _target);               // Ref<Transform>: an object of the same scene
//       f("_onPress", _onPress);             // SceneEvent<>: calls set up by the author
//   }
//
// The same declaration reads the fields from JSON (scene files, templates, data assets),
// rejects unknown names and wrong value types with a message naming the file, object and
// field, and writes them back out (copies of objects, printing). How a value type maps to
// JSON is given by a FieldCodec<T> specialisation; layers add codecs for their own types.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/FieldsFwd.h"
#include "engine/data/LoadError.h"

namespace engine {

class Object;
class Fields;

/// Where a value is being read from or written to, and how references are resolved.
struct FieldContext {
    std::string file;       // e.g. "scenes/14_Level1.json"
    std::string object;     // object path inside the file
    std::string component;  // component type name
    std::string field;      // field path, e.g. "_targets[2]"

    /// Finds the object a reference string names (null when there is none).
    std::function<Object*(const std::string&)> resolve;
    /// Names an object for writing (an id that resolve() will find again).
    std::function<std::string(const Object*)> nameOf;
    /// Reference fix-ups run once every object of the file exists.
    std::vector<std::function<void()>>* fixups = nullptr;

    std::string Where() const;
    [[noreturn]] void Fail(const std::string& what) const;
};


namespace detail {
template <class T, class = void>
struct HasFields : std::false_type {};
template <class T>
struct HasFields<T, std::void_t<decltype(std::declval<T&>().fields(std::declval<Fields&>()))>> : std::true_type {};
}  // namespace detail

class Fields {
public:
    enum class Mode { Read, Write };

    /// Reads from `source` (an object of field values).
    Fields(const Json& source, FieldContext& ctx) : _mode(Mode::Read), _in(&source), _ctx(ctx) {}
    /// Writes into `*sink` (a pointer, so that a non-const Json never picks this by mistake).
    Fields(Json* sink, FieldContext& ctx) : _mode(Mode::Write), _out(sink), _ctx(ctx) {}

    Mode mode() const { return _mode; }
    FieldContext& context() { return _ctx; }

    template <class T>
    Fields& operator()(const char* name, T& value) {
        if (_mode == Mode::Read) {
            _seen.insert(name);
            auto it = _in->find(name);
            if (it != _in->end()) {
                std::string saved = _ctx.field;
                _ctx.field = saved.empty() ? name : saved + "." + name;
                FieldCodec<std::remove_cv_t<T>>::Read(*it, value, _ctx);
                _ctx.field = saved;
            }
        } else {
            (*_out)[name] = FieldCodec<std::remove_cv_t<T>>::Write(value, _ctx);
        }
        return *this;
    }

    /// After visiting in read mode: an unknown member is an error.
    void RejectUnknown() const;

private:
    Mode _mode;
    const Json* _in = nullptr;
    Json* _out = nullptr;
    FieldContext& _ctx;
    std::set<std::string> _seen;
};

/// Reads every field of `value` (a type with fields()) from `source`.
template <class T>
void ReadFields(const Json& source, T& value, FieldContext& ctx) {
    if (!source.is_object()) ctx.Fail("expected an object of fields");
    Fields f(source, ctx);
    value.fields(f);
    f.RejectUnknown();
}

template <class T>
Json WriteFields(T& value, FieldContext& ctx) {
    Json out = Json::object();
    Fields f(&out, ctx);
    value.fields(f);
    return out;
}

}  // namespace engine

#include "engine/data/FieldCodecs.h"
