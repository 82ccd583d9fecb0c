/*
 * Answers each listed object's request to activate through the OnActivate callback, while Update
 * separately polls their Active flags, so an object switched on directly by SetState counts too.
 */
#include "src/mechanics/switches/SequenceController.h"

#include "engine/data/FieldCodecs.h"

#include <algorithm>

namespace GameManagement {

void SequenceController::Awake() {
    for (auto& obj : _sequence)
        if (obj) obj->OnActivate = [this](SequenceObject& o) { return OnSequenceObjectActivate(o); };
}

void SequenceController::OnDestroy() {
    // The objects may outlive the controller (another scene part): they must not call it.
    for (auto& obj : _sequence)
        if (obj) obj->OnActivate = nullptr;
}

bool SequenceController::OnSequenceObjectActivate(SequenceObject& obj) {
    if (!_order) return true;
    auto it = std::find_if(_sequence.begin(), _sequence.end(), [&](const auto& r) { return r.Get() == &obj; });
    // The first entry has no predecessor, and stepping back from begin() would be invalid.
    if (it == _sequence.end() || it == _sequence.begin()) return true;
    SequenceObject* previous = (it - 1)->Get();
    // An empty reference before obj counts as not active, so the request is refused.
    if (previous && previous->Active) return true;
    if (_resetOnFail)
        for (auto& o : _sequence)
            if (o) {
                o->Active = false;
                o->OnDeactivated.Invoke();
            }
    return false;
}

void SequenceController::Update() {
    if (_activated) return;
    for (auto& o : _sequence)
        if (!o || !o->Active) return;
    // Latched before the event runs and not cleared afterwards: objects that switch off later do
    // not rearm it.
    _activated = true;
    OnActivated.Invoke();
}

}  // namespace GameManagement

void GameManagement::SequenceController::fields(engine::Fields& f) { f("_sequence", _sequence)("_order", _order)("_resetOnFail", _resetOnFail)("OnActivated", OnActivated); }
