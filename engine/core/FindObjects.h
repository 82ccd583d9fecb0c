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
        if (!c->IsAlive()) continue;
        if (!includeInactive && !c->isActiveAndEnabled()) continue;
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    World* w = World::Current();
    if (!w) return out;
    for (Component* c : w->AllComponents()) {
        if (!c->IsAlive()) continue;
        if (!includeInactive && !c->isActiveAndEnabled()) continue;
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}

}  // namespace engine
