// How a reference string that names an object becomes a GameObject, a Transform or a
// component of the wanted type.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"

namespace engine {

template <class T>
T* FieldCodec<Ref<T>>::Cast(Object* found) {
    if (auto* direct = dynamic_cast<T*>(found)) return direct;
    GameObject* g = dynamic_cast<GameObject*>(found);
    if (!g) {
        if (auto* comp = dynamic_cast<Component*>(found)) g = &comp->gameObject();
    }
    if (!g) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
        return g;
    } else if constexpr (std::is_same_v<T, Transform>) {
        return &g->transform();
    } else {
        return g->template GetComponent<T>();
    }
}

template <class T>
std::string FieldCodec<Ref<T>>::TypeLabel() {
    return detail::TypeNameOf<T>();
}

}  // namespace engine
