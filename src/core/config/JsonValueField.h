// A field that keeps its authored JSON as it is, for records whose typed form belongs to
// the code that reads them (trail lists, unlock-box entries).
#pragma once

#include "engine/data/Fields.h"

namespace engine {
template <>
struct FieldCodec<Json> {
    static void Read(const Json& j, Json& v, FieldContext&) { v = j; }
    static Json Write(const Json& v, FieldContext&) { return v; }
};
}  // namespace engine
