/*
 * Passes a component's enable and routine calls to the current World; without one, SetEnabled
 * changes only the flag and no routine starts. Routines are registered under their component,
 * which lets StopAllRoutines and MarkDestroyed end them together.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return _gameObject->transform(); }

void Component::SetEnabled(bool value) {
    if (_enabled == value) return;
    // Set before the world is told, so that it sees the new value when it reacts.
    _enabled = value;
    if (World* w = World::Current()) w->EnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return _enabled && IsAlive() && _gameObject->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    World* w = World::Current();
    if (!w || !IsAlive()) return {};
    if (!_gameObject->activeInHierarchy()) {
        Log::Warning("a routine cannot start on '" + _gameObject->name + "': the object is not active");
        return {};
    }
    return w->Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (World* w = World::Current()) w->Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (World* w = World::Current()) w->Routines().StopAllOf(this);
}

namespace {
// The parameters are taken by value because the coroutine must keep its own copy of fn across the
// wait.
Routine InvokeAfter(std::function<void()> fn, float seconds) {
    co_await GameSeconds(seconds);
    fn();
}
}  // namespace

RoutineHandle Component::Invoke(std::function<void()> fn, float seconds) {
    // StartRoutine's checks apply here too: on an inactive object fn is never called and the
    // handle is empty.
    return StartRoutine(InvokeAfter(std::move(fn), seconds));
}

void Component::MarkDestroyed() {
    KillToken();
    if (World* w = World::Current()) w->Routines().StopAllOf(this);
}

}  // namespace engine
