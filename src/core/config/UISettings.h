// UISettings: the UI configuration asset (resource "UIConfig"): the level-menu row
// template and the colours of toggle and level buttons.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/data/FieldsFwd.h"
#include "src/core/config/Config.h"

struct UISettings : Config {
    std::string LevelRowPrefab;              // template of a level-menu row
    engine::Color ButtonOnColor{};           // toggle button background, setting on
    engine::Color ButtonOffColor{};          // setting off; also a level not yet playable
    engine::Color LevelButtonActiveColor{};  // playable level not yet completed

    void fields(engine::Fields& f);
};
