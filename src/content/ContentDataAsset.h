// ContentDataAsset: the catalogue table of every item (resource "ContentTypes/Content Data", authored in
// assets/ContentTypes/Content Data.json). Order matters: lookups take the first match.
#pragma once

#include <vector>

#include "engine/data/FieldsFwd.h"
#include "src/content/ContentData.h"
#include "src/core/config/Config.h"

struct ContentDataAsset : Config {
    static constexpr const char* ResourcePath = "ContentTypes/Content Data";
    std::vector<ContentData> Data;

    void fields(engine::Fields& f);
};
