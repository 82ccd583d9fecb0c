// ComponentRegistry: component types by the name scene files use, with their field
// declaration and the methods that scene-bindable events may call.
//
//   registry.Register<Fan>();   // uses Fan::TypeName, Fan::fields and Fan::methods if present
//
//   static void methods(engine::Methods<RotateObject>& m) { m("Rotate", &RotateObject::Rotate); }
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/data/SceneEvent.h"

namespace engine {


struct MethodInfo {
    const std::type_info* param = nullptr;  // null: the method takes no argument
    std::string paramName;
    /// Binds the method to `target` with the constant argument `constant` (null: the
    /// event's own argument is passed on).
    std::function<BoundCall(Object* target, const Json* constant, FieldContext& ctx)> bind;
};

template <class T>
class Methods {
public:
    explicit Methods(std::map<std::string, MethodInfo>& table) : _table(table) {}

    template <class B, class R>
    void operator()(const char* name, R (B::*fn)()) {
        static_assert(std::is_base_of_v<B, T>);
        MethodInfo info;
        info.bind = [fn](Object* target, const Json*, FieldContext&) -> BoundCall {
            T* t = dynamic_cast<T*>(target);
            Ref<T> ref(t);
            return [ref, fn](const void*, const std::type_info*) {
                if (T* p = ref.Get()) (p->*fn)();
            };
        };
        _table[name] = std::move(info);
    }

    template <class B, class R, class P>
    void operator()(const char* name, R (B::*fn)(P)) {
        static_assert(std::is_base_of_v<B, T>);
        using V = std::remove_cv_t<std::remove_reference_t<P>>;
        MethodInfo info;
        info.param = &typeid(V);
        info.paramName = ParamName<V>();
        info.bind = [fn](Object* target, const Json* constant, FieldContext& ctx) -> BoundCall {
            Ref<T> ref(dynamic_cast<T*>(target));
            if (constant) {
                auto value = std::make_shared<Storage<V>>();
                FieldCodec<typename Storage<V>::Stored>::Read(*constant, value->stored, ctx);
                return [ref, fn, value](const void*, const std::type_info*) {
                    if (T* p = ref.Get()) (p->*fn)(value->Get());
                };
            }
            return [ref, fn](const void* arg, const std::type_info* type) {
                T* p = ref.Get();
                if (!p || !arg || !type || *type != typeid(V)) return;
                (p->*fn)(*static_cast<const V*>(arg));
            };
        };
        _table[name] = std::move(info);
    }

private:
    template <class V>
    static std::string ParamName() {
        if constexpr (std::is_same_v<V, bool>) return "bool";
        else if constexpr (std::is_same_v<V, int>) return "int";
        else if constexpr (std::is_same_v<V, float>) return "float";
        else if constexpr (std::is_same_v<V, std::string>) return "string";
        else if constexpr (std::is_pointer_v<V>) return detail::TypeNameOf<std::remove_pointer_t<V>>();
        else return detail::TypeNameOf<V>();
    }
    // A constant argument; a pointer parameter is held as a weak reference.
    template <class V>
    struct Storage {
        using Stored = V;
        Stored stored{};
        const V& Get() const { return stored; }
    };
    template <class X>
    struct Storage<X*> {
        using Stored = Ref<X>;
        Stored stored;
        X* Get() const { return stored.Get(); }
    };

    std::map<std::string, MethodInfo>& _table;
};

struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::function<void(Component&, Fields&)> fields;
    std::map<std::string, MethodInfo> methods;
};

namespace detail {
template <class T, class = void>
struct HasMethods : std::false_type {};
template <class T>
struct HasMethods<T, std::void_t<decltype(T::methods(std::declval<Methods<T>&>()))>> : std::true_type {};
}  // namespace detail

class ComponentRegistry {
public:
    /// The registry of the process (types are code, not state).
    static ComponentRegistry& Instance();

    template <class T>
    void Register() {
        ComponentType type;
        type.name = T::TypeName;
        if constexpr (std::is_default_constructible_v<T>) type.create = [] { return std::make_unique<T>(); };
        if constexpr (HasFields<T>::value)
            type.fields = [](Component& c, Fields& f) { static_cast<T&>(c).fields(f); };
        if constexpr (detail::HasMethods<T>::value) {
            Methods<T> m(type.methods);
            T::methods(m);
        }
        _types[type.name] = std::move(type);
    }

    const ComponentType* Find(const std::string& name) const;
    /// Methods of GameObject itself ("SetActive"), for events that target an object.
    const std::map<std::string, MethodInfo>& GameObjectMethods() const { return _objectMethods; }

private:
    template <class T>
    using HasFields = detail::HasFields<T>;
    ComponentRegistry();
    std::map<std::string, ComponentType> _types;
    std::map<std::string, MethodInfo> _objectMethods;
};

}  // namespace engine
