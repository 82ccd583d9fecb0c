// ContentLevelAsset: the catalogue table of the rarity levels, lowest rank first
// (resource "ContentTypes/Content Levels", authored in
// assets/ContentTypes/Content Levels.json). Order matters: a level's index is its rank.
#pragma once

#include <vector>

#include "engine/data/FieldsFwd.h"
#include "src/content/ContentLevel.h"
#include "src/core/config/Config.h"

struct ContentLevelAsset : Config {
    static constexpr const char* ResourcePath = "ContentTypes/Content Levels";
    std::vector<ContentLevel> Levels;

    void fields(engine::Fields& f);
};
