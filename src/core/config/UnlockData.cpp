/*
 * Describes both unlock records to an engine::Fields visitor. Each call returns something callable
 * again, so a chain visits its members from left to right.
 */
#include "src/core/config/UnlockData.h"

#include "engine/data/FieldCodecs.h"

void UnlockLocationData::fields(engine::Fields& f) {
    f("Type", Type)("Name", Name)("LocalizationID", LocalizationID)("Animation", Animation);
    f("Background", Background)("Prefab", Prefab);
}

void UnlockMechanicData::fields(engine::Fields& f) {
    f("Type", Type)("Name", Name)("LocalizationID", LocalizationID)("Icon", Icon)("Color", Color);
    f("Prefab", Prefab)("NoDeathPrefab", NoDeathPrefab);
}
