/*
 * Gives each delayed call a GameObject of its own, whose routine waits, calls and then cleans up.
 */
#include "src/core/DelayedCall.h"

#include "engine/core/GameObject.h"

DelayedCall* DelayedCall::Schedule(std::function<void()> fn, float seconds, engine::Scene* scene) {
    engine::GameObject* g = engine::GameObject::Create("DelayedCall", scene);
    auto* call = g->AddComponent<DelayedCall>();
    call->StartRoutine(call->Run(std::move(fn), seconds));
    return call;
}

engine::Routine DelayedCall::Run(std::function<void()> fn, float seconds) {
    co_await engine::GameSeconds(seconds);
    if (fn) fn();
    // Comes last because the routine belongs to this object; an empty fn still reaches it.
    engine::Object::Destroy(&gameObject());
}
