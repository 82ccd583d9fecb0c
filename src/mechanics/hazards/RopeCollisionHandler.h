// RopeCollisionHandler: lets hazards cut ropes. On the rope's object, it listens to the
// rope's contacts while enabled and tears the rope at any element that touches a collider
// whose object (or an object above it) carries a DeathObject, switched off or not: a saw
// that was put out of action still cuts until it is gone. What hung below then falls.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "engine/physics/Rope.h"

class RopeCollisionHandler final : public engine::Component {
public:
    static constexpr const char* TypeName = "RopeCollisionHandler";
    void fields(engine::Fields& f);

    /// The rope on the same object (found there when not set).
    engine::Ref<engine::Rope> solver;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnContact(int element, engine::Collider& other);

    engine::EventToken _token;
};
