// ContentLevel: a rarity level of the catalogue (Common, Rare...). Its index in the levels
// table is its rank; its colour marks the items of that level in the shop.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "src/content/BaseContent.h"

struct ContentLevel : BaseContent {
    std::string LocaleId;  // localisation id of the level's name
    engine::Color Color{1, 1, 1, 1};

    void fields(engine::Fields& f);
};
