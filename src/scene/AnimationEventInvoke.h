// AnimationEventInvoke: lets an animation clip's event reach anything in the scene. A clip
// event calls Invoke() on the animated object, which raises the calls set up in `Event`.
#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldsFwd.h"
#include "engine/data/SceneEvent.h"

class AnimationEventInvoke final : public engine::Component {
public:
    static constexpr const char* TypeName = "AnimationEventInvoke";
    void fields(engine::Fields& f);
    static void methods(engine::Methods<AnimationEventInvoke>& m);

    void Invoke() { Event.Invoke(); }
    engine::SceneEvent<> Event;
};
