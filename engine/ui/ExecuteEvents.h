// ExecuteEvents: delivering one pointer event to the components of an object that
// implement its handler interface, and finding which object up the parent chain takes it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui::ExecuteEvents {

/// Whether an enabled component of `object` implements H.
template <class H>
bool CanHandle(const GameObject& object) {
    for (auto& c : object.components())
        if (c->IsAlive() && c->isActiveAndEnabled() && engine::detail::CastComponent<H>(c.get())) return true;
    return false;
}

/// Calls `fn` on every enabled component of `object` implementing H; false when none does.
template <class H, class F>
bool Execute(GameObject* object, F&& fn) {
    if (!object || !object->IsAlive() || !object->activeInHierarchy()) return false;
    std::vector<Ref<Component>> targets;
    for (auto& c : object->components())
        if (c->IsAlive() && c->isActiveAndEnabled() && engine::detail::CastComponent<H>(c.get()))
            targets.emplace_back(c.get());
    for (auto& t : targets)
        if (Component* c = t.Get()) fn(*engine::detail::CastComponent<H>(c));
    return !targets.empty();
}

/// The first object from `object` up its parents that has a handler H (null when none).
template <class H>
GameObject* GetEventHandler(GameObject* object) {
    for (const GameObject* g = object; g; g = g->Parent())
        if (CanHandle<H>(*g)) return const_cast<GameObject*>(g);
    return nullptr;
}

/// Delivers to the first object up the chain that handles H; returns that object.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* object, F&& fn) {
    GameObject* target = GetEventHandler<H>(object);
    if (target) Execute<H>(target, fn);
    return target;
}

}  // namespace engine::ui::ExecuteEvents
