// Delivering animation events through the component registry.
#include "engine/anim/AnimationEvents.h"

#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"

namespace engine {

namespace {
// The flag lives in the event, which all objects playing the shared clip have in common. The first
// problem of any kind therefore silences later ones for that event, on other objects too.
void WarnOnce(const AnimationEvent& e, const std::string& line) {
    if (e.warned) return;
    e.warned = true;
    Log::Warning(line);
}
}  // namespace

// Works in two passes: it collects the live components, then looks up the method in each one's
// registered type, binds the argument and calls it. A problem with one component skips just that
// one.
void FireAnimationEvent(GameObject& target, const AnimationEvent& event, const std::string& clipName) {
    std::string where =
        "animation event '" + event.function + "' of clip '" + clipName + "' on '" + target.name + "'";
    // Snapshot: a receiver may add or remove components.
    std::vector<Ref<Component>> components;
    for (auto& c : target.components())
        if (c->IsAlive()) components.emplace_back(c.get());

    auto& registry = ComponentRegistry::Instance();
    bool received = false;
    for (auto& ref : components) {
        Component* c = ref.Get();
        // A receiver called earlier in this loop may have destroyed this component.
        if (!c) continue;
        const ComponentType* type = registry.Find(c->TypeName());
        if (!type) continue;
        auto it = type->methods.find(event.function);
        if (it == type->methods.end()) continue;
        const MethodInfo& info = it->second;
        // Set before the argument is checked, so "no receiver" means that no component's type has
        // the method.
        received = true;
        if (info.param && !event.arg) {
            WarnOnce(event, where + ": " + c->TypeName() + "." + event.function +
                                " needs an \"arg\" of type " + info.paramName);
            continue;
        }
        FieldContext ctx;
        ctx.file = "clip " + clipName;
        ctx.field = "events." + event.function + ".arg";
        BoundCall call;
        try {
            // An argument given to a method without a parameter is ignored.
            call = info.bind(c, info.param ? event.arg.get() : nullptr, ctx);
        } catch (const LoadError& e) {
            WarnOnce(event, where + ": " + e.what());
            continue;
        }
        // Kept apart from binding: a bad argument fails the same way each time and is reported
        // once, while an exception from the method itself is logged whenever it happens.
        try {
            call(nullptr, nullptr);
        } catch (const std::exception& e) {  // a failing receiver must not stop the animation
            Log::Exception(where + ": " + e.what());
        }
    }
    if (!received) WarnOnce(event, where + " has no receiver");
}

}  // namespace engine
