// SceneEvent<Args...>: a notification whose calls are set up in scene files by level
// authors (each call names a target object, a component type on it, a method, and either
// a constant argument or the event's own), plus listeners added from code.
//
//   "OnPress": [ { "target": "Door", "component": "RotateObject", "method": "Rotate", "arg": 90 },
//                { "target": "Lamp", "component": "GameObject", "method": "SetActive", "arg": false } ]
#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/ComponentRegistry.h"

namespace engine {

template <class... Args>
class SceneEvent {
    static_assert(sizeof...(Args) <= 1, "scene events carry at most one argument");

public:
    /// Runs the calls set up in the scene (in their order), then the code listeners.
    void Invoke(Args... args) const {
        if constexpr (sizeof...(Args) == 1) {
            InvokeWith(static_cast<const void*>(&args)..., &typeid(std::remove_cvref_t<Args>)...);
        } else {
            InvokeWith(nullptr, nullptr);
        }
        _listeners.Raise(args...);
    }

    EventToken AddListener(std::function<void(Args...)> fn) { return _listeners.Subscribe(std::move(fn)); }
    void RemoveListener(EventToken token) { _listeners.Unsubscribe(token); }
    void RemoveAllListeners() { _listeners.Clear(); }
    /// Number of calls set up in the scene file.
    std::size_t GetPersistentEventCount() const { return _calls.size(); }

    struct Call {
        BoundCall call;
        Json source;  // the entry as written, for copying and printing
    };
    std::vector<Call>& calls() { return _calls; }
    const std::vector<Call>& calls() const { return _calls; }

private:
    void InvokeWith(const void* arg, const std::type_info* type) const {
        auto calls = _calls;  // a call may change the list
        for (auto& c : calls)
            if (c.call) c.call(arg, type);
    }

    std::vector<Call> _calls;
    Event<Args...> _listeners;
};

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
            calls[i].source = j[i];
            FieldContext where = c;
            where.field = saved + "[" + std::to_string(i) + "]";
            auto* slot = &calls[i];
            const std::vector<std::function<void()>>* list = c.fixups;
            where.fixups = const_cast<std::vector<std::function<void()>>*>(list);
            c.fixups->push_back([slot, where]() mutable {
                slot->call = detail::BindSceneCall(slot->source, detail::EventArgType<Args...>(), where);
            });
        }
    }
    static Json Write(const SceneEvent<Args...>& v, FieldContext& c) {
        Json out = Json::array();
        for (auto& call : v.calls()) out.push_back(call.source);
        return out;
    }
};

}  // namespace engine
