/*
 * Turns one call entry of a scene file into a callable for an event, using a process-wide table of
 * component types and a separate table for GameObject's own methods. BindSceneCall resolves the
 * target id, picks the method from one of the two tables, checks the argument and then lets the
 * method's own bind build the call. Mistakes in the entry throw while binding, whereas a bound
 * call whose target has since gone does nothing. A component type has to be registered before a
 * call naming it is bound.
 */
#include "engine/data/ComponentRegistry.h"

#include "engine/data/SceneEvent.h"

namespace engine {

// Built on the first call, so code running during static initialisation can register types
// whatever the order of the source files.
ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry r;
    return r;
}

ComponentRegistry::ComponentRegistry() {
    MethodInfo setActive;
    setActive.param = &typeid(bool);
    setActive.paramName = "bool";
    setActive.bind = [](Object* target, const Json* constant, FieldContext& ctx) -> BoundCall {
        Ref<GameObject> ref(dynamic_cast<GameObject*>(target));
        if (constant) {
            bool value = false;
            FieldCodec<bool>::Read(*constant, value, ctx);
            return [ref, value](const void*, const std::type_info*) {
                if (auto* g = ref.Get()) g->SetActive(value);
            };
        }
        // The event's argument arrives as an untyped pointer, so it is cast only when the type
        // passed with it is exactly bool; otherwise the call is skipped.
        return [ref](const void* arg, const std::type_info* type) {
            if (auto* g = ref.Get(); g && arg && type && *type == typeid(bool)) g->SetActive(*static_cast<const bool*>(arg));
        };
    };
    _objectMethods["SetActive"] = std::move(setActive);
}

const ComponentType* ComponentRegistry::Find(const std::string& name) const {
    auto it = _types.find(name);
    return it == _types.end() ? nullptr : &it->second;
}

namespace detail {

BoundCall BindSceneCall(const Json& entry, const std::type_info* eventArg, FieldContext& ctx) {
    if (!entry.is_object()) ctx.Fail("expected a call {target, component, method, arg}, got " + entry.dump());
    for (auto it = entry.begin(); it != entry.end(); ++it)
        if (it.key() != "target" && it.key() != "component" && it.key() != "method" && it.key() != "arg")
            ctx.Fail("unknown member '" + it.key() + "' in a call (known: target, component, method, arg)");
    if (!entry.contains("target") || !entry["target"].is_string()) ctx.Fail("a call needs a \"target\" object id");
    if (!entry.contains("method") || !entry["method"].is_string()) ctx.Fail("a call needs a \"method\" name");
    std::string targetId = entry["target"].get<std::string>();
    std::string typeName = entry.value("component", std::string("GameObject"));
    std::string method = entry["method"].get<std::string>();

    // Resolved at once, unlike a Ref field, which queues a fix-up, so the target must already
    // exist when this runs.
    Object* found = ctx.resolve ? ctx.resolve(targetId) : nullptr;
    if (!found) ctx.Fail("no object '" + targetId + "' in this file");
    GameObject* g = dynamic_cast<GameObject*>(found);
    if (!g) {
        if (auto* comp = dynamic_cast<Component*>(found)) g = &comp->gameObject();
    }
    if (!g) ctx.Fail("'" + targetId + "' is not an object");

    const MethodInfo* info = nullptr;
    Object* target = nullptr;
    auto& registry = ComponentRegistry::Instance();
    if (typeName == "GameObject") {
        auto it = registry.GameObjectMethods().find(method);
        if (it != registry.GameObjectMethods().end()) info = &it->second;
        target = g;
    } else {
        const ComponentType* type = registry.Find(typeName);
        if (!type) ctx.Fail("unknown component type '" + typeName + "'");
        auto it = type->methods.find(method);
        if (it != type->methods.end()) info = &it->second;
        // With several live components of the same type on the object, the first in the list is
        // bound.
        for (auto& c : g->components())
            if (c->IsAlive() && c->TypeName() == typeName) {
                target = c.get();
                break;
            }
        if (!target) ctx.Fail("object '" + targetId + "' has no " + typeName);
    }
    if (!info) ctx.Fail(typeName + " has no bindable method '" + method + "'");

    const Json* constant = entry.contains("arg") ? &entry["arg"] : nullptr;
    if (constant && !info->param) ctx.Fail(typeName + "." + method + " takes no argument");
    if (!constant && info->param) {
        // Types must match exactly, with no conversion: SetActive without "arg" binds to an event
        // carrying a bool, but fails on one carrying an int.
        if (!eventArg || *eventArg != *info->param)
            ctx.Fail(typeName + "." + method + " needs an argument of type " + info->paramName +
                     ": give \"arg\" or bind an event that carries one");
    }
    return info->bind(target, constant, ctx);
}

}  // namespace detail
}  // namespace engine
