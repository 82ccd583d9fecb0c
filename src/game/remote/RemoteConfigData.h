// RemoteConfigData: the general switches and numbers of the remote configuration. The
// defaults are those of a new record; a parsed remote text starts from them.
#pragma once

#include <vector>

#include "engine/data/FieldsFwd.h"

struct RemoteConfigData {
    bool Locations3D = false;                              // load the location's 3D scene beside every level
    int RateUsAfterLevel = 5;                              // the rating prompt may appear from this level on
    std::vector<int> FortunaCoins{75, 75, 150, 150, 225};  // fortune wheel coin prizes
    int FortunaGifts = 3;
    int FortunaSpinsCount = 3;                    // spins per visit of the fortune wheel
    std::vector<int> ChestCoins{10, 25, 50, 75};  // amounts a chest prize is drawn from
    int GiftCoins = 500;                          // gift box and best chest prize
    bool ForceInsteadDeath = false;               // hazards push instead of killing
    bool SkipInsteadRestart = false;              // HUD offers skip instead of restart
    float SkipButtonShowDelay = 10;               // seconds before the skip button appears
    int StartLocation = 1;                        // LocationType used while none is stored (Kitchen)
    bool HoldControl = false;                     // hold-and-release launch control
    bool CyclicPermutation = false;               // level variants change with each loop pass
    bool ShopButtonOnVictory = false;
    int ShowShopButtonAfterLevel = 15;
    bool NearMiss = false;

    template <class V>
    void visit(V& v) {
        v("Locations3D", Locations3D);
        v("RateUsAfterLevel", RateUsAfterLevel);
        v("FortunaCoins", FortunaCoins);
        v("FortunaGifts", FortunaGifts);
        v("FortunaSpinsCount", FortunaSpinsCount);
        v("ChestCoins", ChestCoins);
        v("GiftCoins", GiftCoins);
        v("ForceInsteadDeath", ForceInsteadDeath);
        v("SkipInsteadRestart", SkipInsteadRestart);
        v("SkipButtonShowDelay", SkipButtonShowDelay);
        v("StartLocation", StartLocation);
        v("HoldControl", HoldControl);
        v("CyclicPermutation", CyclicPermutation);
        v("ShopButtonOnVictory", ShopButtonOnVictory);
        v("ShowShopButtonAfterLevel", ShowShopButtonAfterLevel);
        v("NearMiss", NearMiss);
    }
    void fields(engine::Fields& f);
};
