// ContentTypesAsset: the catalogue table of the shop categories (resource "ContentTypes/Content Types",
// authored in assets/ContentTypes/Content Types.json). Order matters: lookups take the first match.
#pragma once

#include <vector>

#include "engine/data/FieldsFwd.h"
#include "src/content/ContentType.h"
#include "src/core/config/Config.h"

struct ContentTypesAsset : Config {
    static constexpr const char* ResourcePath = "ContentTypes/Content Types";
    std::vector<ContentType> Types;

    void fields(engine::Fields& f);
};
