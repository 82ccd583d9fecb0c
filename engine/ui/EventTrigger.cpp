// EventTrigger: entries by event.
#include "engine/ui/EventTrigger.h"

#include "engine/data/FieldCodecs.h"

namespace engine::ui {

// Keeps a list of event entries and forwards pointer events to them: On finds or adds the first
// entry for a type, Raise invokes every match. The reference returned points into the vector, so
// adding entries later may invalidate it.
SceneEvent<PointerEventData>& EventTrigger::On(EventTriggerType type) {
    for (Entry& e : _triggers)
        if (e.eventID == type) return e.callback;
    _triggers.emplace_back();
    _triggers.back().eventID = type;
    return _triggers.back().callback;
}

void EventTrigger::Raise(EventTriggerType type, PointerEventData& e) {
    // Indexes, not iterators: a listener may add entries.
    for (std::size_t i = 0; i < _triggers.size(); ++i)
        if (_triggers[i].eventID == type) _triggers[i].callback.Invoke(e);
}

}  // namespace engine::ui

void engine::ui::EventTrigger::Entry::fields(engine::Fields& f) { f("eventID", eventID)("callback", callback); }

void engine::ui::EventTrigger::fields(engine::Fields& f) { f("triggers", _triggers); }
