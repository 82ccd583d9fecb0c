// RemoteSpecialLevelsData: the level numbers after which the content offer, a key and the
// fortune wheel may appear.
#pragma once

#include <vector>

#include "engine/data/FieldsFwd.h"

struct RemoteSpecialLevelsData {
    std::vector<int> OfferLevels;
    std::vector<int> KeysLevels;
    std::vector<int> FortuneLevels;

    template <class V>
    void visit(V& v) {
        v("OfferLevels", OfferLevels);
        v("KeysLevels", KeysLevels);
        v("FortuneLevels", FortuneLevels);
    }
    void fields(engine::Fields& f);
};
