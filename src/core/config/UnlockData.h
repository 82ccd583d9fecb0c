// What the unlock box shows when the next level brings a new location or a new level
// mechanic: the caption, its localisation key and the model that rises out of the box.
// Models and pictures are named by their asset path (empty: none).
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/data/FieldsFwd.h"
#include "src/game/LevelTypes.h"

struct UnlockLocationData {
    LocationType Type = LocationType::None;
    std::string Name;            // caption, and the fallback of the localised caption
    std::string LocalizationID;  // localisation key of the caption
    std::string Animation;       // the location's face animation
    std::string Background;      // the location's background picture
    std::string Prefab;          // the model shown rising out of the box

    void fields(engine::Fields& f);
};

struct UnlockMechanicData {
    MechanicType Type = MechanicType::None;
    std::string Name;
    std::string LocalizationID;
    std::string Icon;                  // the level menu's node icon for the mechanic
    engine::Color Color{1, 1, 1, 1};   // authoring aid only
    std::string Prefab;                // the model shown
    std::string NoDeathPrefab;         // shown instead when hazards push rather than kill

    void fields(engine::Fields& f);
};
