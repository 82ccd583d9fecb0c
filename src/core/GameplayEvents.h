// GameplayEvents: the hub of moments inside a level's play, beside ServicesEvents (which
// carries the level's life). The gameplay touch surface raises the touches, the sausage
// raises its launches and its hard hits' shake, the fork its set-up and its shake; the
// sausage, the cameras, the HUD and anything else that cares subscribe here directly.
//
// Touches carry the screen point (pixels, origin bottom left) of the one finger that drives
// the swipe: the first finger down on the touch surface, whatever its id. A press comes
// first, then any number of holds (at most one a frame), then one release.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

class GameplayEvents {
public:
    static inline engine::Event<engine::Vec2> TouchStarted;
    static inline engine::Event<engine::Vec2> TouchHeld;
    static inline engine::Event<engine::Vec2> TouchEnded;
    /// The player's sausage was launched by a swipe, in this direction.
    static inline engine::Event<engine::Vec2> SausageSwiped;
    /// Shake the game camera: duration (game seconds), amplitude, frequency.
    static inline engine::Event<float, float, float> ScreenShake;
    /// The level's fork is set up (its transform).
    static inline engine::Event<engine::Transform*> ForkInitialized;

    static void Shake(float duration, float amplitude, float frequency) {
        if (ScreenShake.HasSubscribers()) ScreenShake.Raise(duration, amplitude, frequency);
    }
    /// Drops every handler (a new world, tests).
    static void Clear() {
        TouchStarted.Clear();
        TouchHeld.Clear();
        TouchEnded.Clear();
        SausageSwiped.Clear();
        ScreenShake.Clear();
        ForkInitialized.Clear();
    }
};
