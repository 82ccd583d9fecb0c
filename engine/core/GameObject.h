// GameObject: a named node of a scene with a tag, a layer, an active flag, a Transform
// and an ordered list of components.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class Transform;
class Scene;
class World;

namespace detail {
template <class T, class = void>
struct HasTypeName : std::false_type {};
template <class T>
struct HasTypeName<T, std::void_t<decltype(T::TypeName)>> : std::true_type {};
template <class T>
const char* TypeNameOf() {
    if constexpr (HasTypeName<T>::value) return T::TypeName;
    else return typeid(T).name();
}

/// A small dense number for a concrete component type, given out the first time the type
/// is attached (ids start at 1).
std::uint32_t ConcreteTypeId(const std::type_info& type);

/// Casts a component to T without a dynamic_cast per call: for each concrete type id the
/// first cast is remembered as the offset of the T part (or as "not a T"), since every
/// object of one concrete type has the same layout. Look-ups happen on the frame's thread.
template <class T, class C>
T* CastComponent(C* c) {
    if constexpr (std::is_same_v<T, C>) {
        return c;
    } else {
        constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::max();
        constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::min();
        static std::vector<std::ptrdiff_t> offsets;
        std::uint32_t id = c->concreteTypeId();
        if (id == 0) return dynamic_cast<T*>(c);  // not attached to an object (yet)
        if (id >= offsets.size()) offsets.resize(id + 1, kUnknown);
        std::ptrdiff_t offset = offsets[id];
        if (offset == kUnknown) {
            T* t = dynamic_cast<T*>(c);
            offset = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : kNotA;
            offsets[id] = offset;
        }
        return offset == kNotA ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
    }
}
}  // namespace detail

class GameObject final : public Object {
public:
    /// Creates an active object as a root of `scene` (the active scene when null).
    static GameObject* Create(std::string name, Scene* scene = nullptr);
    ~GameObject() override;

    std::string name;
    int layer = 0;

    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const;
    /// Activating runs Awake (first time) and OnEnable of the components in the subtree;
    /// deactivating runs OnDisable and stops their routines.
    void SetActive(bool active);

    Transform& transform() const { return *_transform; }
    Scene* scene() const { return _scene; }

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c), detail::TypeNameOf<T>());
        return raw;
    }
    /// Adds a component made elsewhere (the scene loader creates them by type name).
    Component* AddComponent(std::unique_ptr<Component> component, const std::string& typeName);

    /// First component of type T (in the order they were added), alive ones only.
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = detail::CastComponent<T>(c.get()); t && IsLive(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = detail::CastComponent<T>(c.get()); t && IsLive(c.get())) out.push_back(t);
        return out;
    }
    /// Depth first, this object first; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const GameObject& g) {
            if (!found) found = g.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitSubtree(includeInactive, [&](const GameObject& g) {
            for (T* t : g.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    /// This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->Parent())
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // Scene-wide queries over loaded scenes, in creation order; dead objects are skipped.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    /// Moves a root object (and its subtree) into the scene that is never unloaded.
    static void DontDestroyOnLoad(GameObject* object);

    const GameObject* Parent() const;
    /// Depth first over this object and its descendants; `f` returns false to stop.
    void VisitSubtree(bool includeInactive, const std::function<bool(const GameObject&)>& f) const;

protected:
    void MarkDestroyed() override;

private:
    friend class World;
    friend class Transform;
    friend class Component;
    explicit GameObject(std::string name);

    void Attach(std::unique_ptr<Component> c, const std::string& typeName);
    static bool IsLive(const Component* c);

    void SetSceneRecursive(Scene* scene);

    std::string _tag = "Untagged";
    bool _activeSelf = true;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    Scene* _scene = nullptr;
    bool _destroyQueued = false;
};

/// First alive component of type T over all loaded scenes, in creation order.
template <class T>
T* FindObjectOfType(bool includeInactive = false);
/// Every alive component of type T over all loaded scenes, in creation order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

}  // namespace engine
