/*
 * Picks one of four furniture templates by the current location and instantiates it as a child in
 * Awake.
 */
#include "src/player/camera/LocationBackdrop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "src/game/LocationSettings.h"

const engine::Template& LocationBackdrop::TemplateFor(LocationType location) const {
    // The function returns a reference, so the empty template must outlive the call.
    static const engine::Template none;
    switch (location) {
        case LocationType::Kitchen: return _kitchen;
        case LocationType::Bedroom: return _bedroom;
        case LocationType::Garage: return _garage;
        case LocationType::Kidsroom: return _kidsroom;
        default: return none;
    }
}

void LocationBackdrop::Awake() {
    if (_shown != LocationType::None) return;
    LocationType location = LocationSettings::CurrentLocation();
    const engine::Template& furniture = TemplateFor(location);
    if (furniture.empty()) return;
    // The location is recorded only when the furniture was really made; until then Shown gives
    // None and the guard above lets Awake try.
    if (engine::Instantiate(furniture, &transform())) _shown = location;
}

void LocationBackdrop::fields(engine::Fields& f) { f("_kitchen", _kitchen)("_bedroom", _bedroom)("_garage", _garage)("_kidsroom", _kidsroom); }
