// Reading a SceneEvent's calls from a scene file (and writing them back): each call is bound
// to its target once every object of the file exists.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/data/SceneEvent.h"

namespace engine {

namespace detail {
/// Resolves one written call into a bound one; throws LoadError on a bad entry.
BoundCall BindSceneCall(const Json& entry, const std::type_info* eventArg, FieldContext& ctx);
template <class... Args>
const std::type_info* EventArgType() {
    if constexpr (sizeof...(Args) == 1) {
        return (&typeid(std::remove_cvref_t<Args>), ...);
    } else {
        return nullptr;
    }
}
}  // namespace detail

template <class... Args>
struct FieldCodec<SceneEvent<Args...>> {
    static void Read(const Json& j, SceneEvent<Args...>& v, FieldContext& c) {
        if (j.is_null()) return;
        if (!j.is_array()) c.Fail("expected a list of calls, got " + j.dump());
        if (!c.fixups) c.Fail("scene events are not allowed here");
        auto& calls = v.calls();
        calls.clear();
        calls.resize(j.size());
        std::string saved = c.field;
        for (std::size_t i = 0; i < j.size(); ++i) {
            calls[i].source = std::make_shared<const Json>(j[i]);
            FieldContext where = c;
            where.field = saved + "[" + std::to_string(i) + "]";
            auto* slot = &calls[i];
            const std::vector<std::function<void()>>* list = c.fixups;
            where.fixups = const_cast<std::vector<std::function<void()>>*>(list);
            c.fixups->push_back([slot, where]() mutable {
                slot->call = detail::BindSceneCall(*slot->source, detail::EventArgType<Args...>(), where);
            });
        }
    }
    static Json Write(const SceneEvent<Args...>& v, FieldContext& c) {
        Json out = Json::array();
        for (auto& call : v.calls())
            if (call.source) out.push_back(*call.source);
        return out;
    }
};

}  // namespace engine
