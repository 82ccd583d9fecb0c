// LevelEvent: a special event that the level order attaches to a level number (a new
// mechanic, a gift, a location change, a boss, a challenge).
#pragma once

#include <string>

#include "src/game/LevelTypes.h"

struct LevelEvent {
    int Level = 0;  // the level number the event belongs to
    LevelEventType Type = LevelEventType::None;
    std::string Value;  // name or number of a MechanicType or LocationType value

    /// Value as a mechanic; None when it does not parse.
    MechanicType Mechanic() const;
    /// Value as a location; None when it does not parse.
    LocationType Location() const;

    template <class V>
    void visit(V& v) {
        v("Level", Level);
        v("Type", Type);
        v("Value", Value);
    }
};
