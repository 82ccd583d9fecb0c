/*
 * Keeps one on/off state and announces it through two events; Activate goes through the
 * controller's answer, while SetState applies a state without asking.
 */
#include "src/mechanics/switches/SequenceObject.h"

#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"

namespace GameManagement {

void SequenceObject::methods(engine::Methods<SequenceObject>& m) {
    m("Activate", &SequenceObject::Activate);
    m("Switch", &SequenceObject::Switch);
    m("SetState", &SequenceObject::SetState);
}

// A refusal still goes through SetState(false), so OnDeactivated fires even if the object was
// already inactive.
void SequenceObject::Activate() { SetState(OnActivate ? OnActivate(*this) : true); }

void SequenceObject::SetState(bool active) {
    Active = active;
    if (active)
        OnActivated.Invoke();
    else
        OnDeactivated.Invoke();
}

void SequenceObject::Switch() {
    float now = engine::Time::realtimeSinceStartup();
    // The first switch is always taken, even in the first 0.2 s of a run.
    if (_switchedOnce && now - _lastEnterTime < SWITCH_DELAY) return;
    if (!Active) Activate();
    if (IsSwitch && Active) {
        Active = false;
        OnDeactivated.Invoke();
    }
    // Ignored calls do not reach this line, so they do not extend the delay: calls at 1.0, 1.1 and
    // 1.25 s are taken, ignored and taken.
    _lastEnterTime = now;
    _switchedOnce = true;
}

}  // namespace GameManagement

void GameManagement::SequenceObject::fields(engine::Fields& f) { f("OnActivated", OnActivated)("OnDeactivated", OnDeactivated)("IsSwitch", IsSwitch); }
