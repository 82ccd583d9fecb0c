// ContentData: one item of the catalogue: what it is, its category and rarity, how it is
// paid for, and the templates that wear and show it. Read-only at run time.
#pragma once

#include <string>
#include <vector>

#include "engine/data/SceneFile.h"
#include "src/content/BaseContent.h"
#include "src/content/ContentDataCostType.h"
#include "src/content/ContentDataId.h"
#include "src/content/ContentDataType.h"

class ContentData : public BaseContent {
public:
    std::string Type;       // Id of its ContentType
    std::string LevelType;  // Id of its ContentLevel
    int Rating = 0;         // desirability: offers pick the highest-rated locked item
    bool Unlocked = false;  // owned from the start (a default item)
    ContentDataCostType CostType = ContentDataCostType::None;
    float Cost = 0;  // coins, or the number of adverts
    ContentDataType DataType = ContentDataType::Prefab;
    engine::Template Prefab;           // what is worn; a player skin is a whole sausage template
    engine::Template PreviewPrefab;    // the model shown where the item is not worn
    int Number = 0;                    // value of a Number item
    std::vector<ContentDataId> Group;  // members of a Group item

    void fields(engine::Fields& f);
};
