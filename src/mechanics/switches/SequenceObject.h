// SequenceObject: one switch of a sequence. Activate() asks its controller (through
// OnActivate) whether it may become active; Switch() toggles it, ignoring calls that come
// within SWITCH_DELAY real seconds of the last accepted one (a sausage rubbing a trigger
// counts once); with IsSwitch set an activation springs back at once.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/data/FieldsFwd.h"
#include "engine/data/SceneEvent.h"

namespace GameManagement {

class SequenceObject final : public engine::Component {
public:
    static constexpr const char* TypeName = "SequenceObject";
    static constexpr float SWITCH_DELAY = 0.2f;

    void fields(engine::Fields& f);
    static void methods(engine::Methods<SequenceObject>& m);

    /// Becomes active if its controller allows it (an object no controller lists may).
    void Activate();
    void Switch();
    void SetState(bool active);
    bool Active = false;
    bool IsSwitch = false;

    /// Asked on Activate: may this object become active? (The controller answers.)
    std::function<bool(SequenceObject&)> OnActivate;
    engine::SceneEvent<> OnActivated;
    engine::SceneEvent<> OnDeactivated;

private:
    float _lastEnterTime = 0;
    bool _switchedOnce = false;
};

}  // namespace GameManagement

using GameManagement::SequenceObject;
