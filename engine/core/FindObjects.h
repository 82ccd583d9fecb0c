// Scene-wide component queries, in creation order.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {

namespace detail {
// The address of `key` tells the world which T is asked for, and the lambda tells it which
// components match.
template <class T>
const std::vector<Component*>& ComponentsOfType(World& w) {
    static const char key = 0;  // one address per T
    return w.ComponentsOfType(&key, [](Component* c) { return CastComponent<T>(c) != nullptr; });
}
}  // namespace detail

template <class T>
T* FindObjectOfType(bool includeInactive) {
    World* w = World::Current();
    if (!w) return nullptr;
    for (Component* c : detail::ComponentsOfType<T>(*w)) {
        auto* t = detail::CastComponent<T>(c);
        // A destroyed component keeps its memory until the end of the frame, so the list may still
        // hold it.
        if (!c->IsAlive()) continue;
        if (!includeInactive && !c->isActiveAndEnabled()) continue;
        return t;
    }
    return nullptr;
}

// Returns a vector of its own, so the caller can add or destroy objects while looping over it. It
// is empty when there is no current world.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    World* w = World::Current();
    if (!w) return out;
    for (Component* c : detail::ComponentsOfType<T>(*w)) {
        auto* t = detail::CastComponent<T>(c);
        if (!c->IsAlive()) continue;
        if (!includeInactive && !c->isActiveAndEnabled()) continue;
        out.push_back(t);
    }
    return out;
}

}  // namespace engine
