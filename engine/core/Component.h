// Component: a behaviour attached to a GameObject.
//
// Lifecycle, in this order: Awake (once, when the object is first active), OnEnable,
// Start (once, before the first update), then every frame FixedUpdate (per physics step,
// followed by the contact and trigger callbacks), Update, LateUpdate; OnDisable when the
// component or its object stops being active; OnDestroy when destroyed.
//
// Routines started by a component end with it: they are stopped when its object is
// deactivated or the component destroyed, and a stopped routine never resumes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;

    /// The enabled flag of this component alone.
    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    /// Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// The registered type name ("Rigidbody", "GameService"...), used by scene files.
    const std::string& TypeName() const { return _typeName; }

    /// Starts a routine owned by this component; it runs at once until its first wait.
    /// Ignored (with a warning) when the object is not active.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    /// Calls `fn` after `seconds` of game time, unless the component has gone by then.
    RoutineHandle Invoke(std::function<void()> fn, float seconds);

    template <class T>
    T* GetComponent() const;

    /// The dense id of this component's concrete type (see detail::CastComponent).
    std::uint32_t concreteTypeId() const { return _concreteTypeId; }

    // Physics callbacks; the physics module calls them after each step.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty defaults mark the component idle for that phase: its type does not
    // override it, so the world stops calling it (thousands of empty calls a frame).
    virtual void FixedUpdate() { _idlePhases |= kIdleFixedUpdate; }
    virtual void Update() { _idlePhases |= kIdleUpdate; }
    virtual void LateUpdate() { _idlePhases |= kIdleLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    void MarkDestroyed() override;

private:
    friend class GameObject;
    friend class World;

    GameObject* _gameObject = nullptr;
    std::string _typeName = "Component";
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // between an OnEnable and its OnDisable
    bool _destroyQueued = false;
    bool _isTransform = false;
    static constexpr std::uint8_t kIdleFixedUpdate = 1, kIdleUpdate = 2, kIdleLateUpdate = 4;
    std::uint8_t _idlePhases = 0;  // phases whose empty default ran (see FixedUpdate)
    std::uint32_t _concreteTypeId = 0;
};

}  // namespace engine

#include "engine/core/GameObject.h"

template <class T>
T* engine::Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
