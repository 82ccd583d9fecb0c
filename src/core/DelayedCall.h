// DelayedCall: runs a callable after some game time on an object of its own, so that the
// call still happens when the object that asked for it has been switched off meanwhile
// (a killed sausage vanishes at once, its defeat follows half a second later).
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace engine {
class Scene;
}

class DelayedCall final : public engine::Component {
public:
    static constexpr const char* TypeName = "DelayedCall";

    /// Calls `fn` after `seconds` of game time from an object made in `scene` (the active
    /// scene when null); the object goes away with the scene or after the call.
    static DelayedCall* Schedule(std::function<void()> fn, float seconds, engine::Scene* scene = nullptr);

private:
    engine::Routine Run(std::function<void()> fn, float seconds);
};
