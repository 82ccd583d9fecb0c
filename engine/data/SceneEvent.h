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

#include <functional>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Event.h"

namespace engine {

/// One call of a scene-bindable event, bound to its target: receives the event's own
/// argument (or null) with its type.
using BoundCall = std::function<void(const void* eventArg, const std::type_info* eventArgType)>;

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
        std::shared_ptr<const nlohmann::ordered_json> source;  // the entry as written, for copying and printing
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

}  // namespace engine
