// ContentDataType: what a catalogue item is. Stored as a whole number in the content tables.
#pragma once

enum class ContentDataType : int {
    Prefab = 0,  // one wearable object, given by its template
    Number = 1,  // a numeric item; worn and owned like Prefab
    Group = 2,   // a bundle: owning or wearing it owns or wears every member
};
