// What a header needs to declare a type's fields (`void fields(engine::Fields& f);`) and the
// methods its scene events may call, with the definitions in the .cpp (which includes
// engine/data/FieldCodecs.h, and engine/data/ComponentRegistry.h for methods), and names
// for its enumerations. Headers that include only this stay free of the JSON library.
#pragma once

#include <utility>

#include <nlohmann/json_fwd.hpp>

namespace engine {

using Json = nlohmann::ordered_json;  // complete where engine/data/Fields.h is included

class Fields;
struct FieldContext;
/// How a value type maps to JSON: `static void Read(const Json&, T&, FieldContext&)` and
/// `static Json Write(const T&, FieldContext&)`; layers specialise it for their own types.
template <class T, class = void>
struct FieldCodec;
template <class T>
class Methods;  // the methods scene events may call: `static void methods(engine::Methods<T>& m);`

/// Names for an enumeration, so that files may spell values by name; specialise
/// `static constexpr std::pair<T, const char*> names[] = {...}` and `count`.
template <class T>
struct EnumNames {
    static constexpr bool defined = false;
};

}  // namespace engine
