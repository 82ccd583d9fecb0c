// BaseContent: the fields every catalogue entry (type, item, rarity level) has.
#pragma once

#include <string>

#include "engine/data/AssetRef.h"
#include "engine/data/FieldsFwd.h"
#include "engine/ui/Sprite.h"

struct BaseContent {
    std::string Name;  // items: the key of remote shop records and analytics; levels: GetContentLevelByName
    std::string Id;    // GUID, 36 lower-case characters with hyphens
    bool HasIcon = false;
    engine::AssetRef<engine::ui::Sprite> Icon;  // a picture under assets/ (null: none)

    void fields(engine::Fields& f);
};
