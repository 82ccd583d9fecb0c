// The shop's one affordability rule, for every cell, the buy button and the offer's
// get-coins button alike: a coin item needs the coins (what a purchase spends); an advert
// item can always be bought by watching; a free item can always be taken; an in-app item
// is never sold here.
#pragma once

#include "src/content/ContentDataCostType.h"

namespace Tavro::Engine {

inline bool CanAfford(ContentDataCostType costType, int cost, int coins) {
    switch (costType) {
        case ContentDataCostType::Currency: return coins >= cost;
        case ContentDataCostType::Ads:
        case ContentDataCostType::None: return true;
        default: return false;
    }
}

}  // namespace Tavro::Engine
