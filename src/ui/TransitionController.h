// TransitionController: the full-screen cover that hides scene swaps. Show(true, d) fades
// it in over d seconds of real time, Show(false, d) out; a duration of 0 is a cut.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class TransitionController : public engine::Component {
public:
    static constexpr const char* TypeName = "TransitionController";

    /// The fade routine; the caller runs it and may wait for it.
    engine::Routine Show(bool show, float duration);
    /// Cover opacity, 0 (clear) to 1 (covered).
    float Alpha() const { return _alpha; }
    bool IsShown() const { return _alpha > 0; }

private:
    float _alpha = 0;
};
