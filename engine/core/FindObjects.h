// Scene-wide component queries, in creation order.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {

template <class T>
T* FindObjectOfType(bool includeInactive) {
    World* w = World::Current();
    if (!w) return nullptr;
    for (Component* c : w->AllComponents()) {
        // The type test first: it is an index, the activity test a walk up the parents.
        auto* t = detail::CastComponent<T>(c);
        if (!t || !c->IsAlive()) continue;
        if (!includeInactive && !c->isActiveAndEnabled()) continue;
        return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    World* w = World::Current();
    if (!w) return out;
    for (Component* c : w->AllComponents()) {
        auto* t = detail::CastComponent<T>(c);
        if (!t || !c->IsAlive()) continue;
        if (!includeInactive && !c->isActiveAndEnabled()) continue;
        out.push_back(t);
    }
    return out;
}

}  // namespace engine
