// RemoteShopData: the shop's remote prices and ratings, one RemoteContentData per item
// (found by the item's name).
#pragma once

#include <string>
#include <vector>

#include "engine/data/FieldsFwd.h"

struct RemoteContentData {
    std::string Name;       // the content item's name
    std::string LevelType;  // name of the item's tier
    int Rating = 0;
    int CostType = 0;  // a ContentDataCostType value
    int Cost = 0;

    template <class V>
    void visit(V& v) {
        v("Name", Name);
        v("LevelType", LevelType);
        v("Rating", Rating);
        v("CostType", CostType);
        v("Cost", Cost);
    }
    void fields(engine::Fields& f);
};

struct RemoteShopData {
    std::vector<RemoteContentData> Content;

    template <class V>
    void visit(V& v) {
        v("Content", Content);
    }
    void fields(engine::Fields& f);
};
