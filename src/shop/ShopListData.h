// The records the shop service hands to the shop screens: one per category cell and one
// per item cell. The screens only draw them; every rule that fills them is the service's.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/data/AssetRef.h"
#include "engine/ui/Sprite.h"
#include "src/content/ContentDataCostType.h"

/// What every list cell's record has: the id of what it shows.
struct BaseListData {
    std::string Id;
};

/// One category (content type) of the shop.
struct ShopCategoryListData : BaseListData {
    bool Available = true;
    std::string Name;
    engine::AssetRef<engine::ui::Sprite> Icon;
    engine::Color Swatch{0.851f, 0.451f, 0.357f, 1};  // the worn item's body colour, drawn without an icon
};

/// One item of the selected category.
struct ShopContentListData : BaseListData {
    bool Available = false;  // may be selected and bought
    bool Unlocked = false;   // owned
    bool Alert = false;      // newly offered, not yet looked at
    int UnlockLevel = 0;
    std::string Name;
    engine::AssetRef<engine::ui::Sprite> Icon;
    ContentDataCostType CostType = ContentDataCostType::None;  // from the effective record
    std::string LevelType;                                     // the catalogue item's tier id
    int Cost = 0;                                              // effective price
    int Paid = 0;                                              // adverts watched, rounded down
    bool CanBuy = false;
    bool Worn = false;                 // the item worn in its category
    engine::Color Color{1, 1, 1, 1};   // the tier's colour
    engine::Color Swatch{1, 1, 1, 1};  // the skin's body colour, drawn when there is no icon
};
