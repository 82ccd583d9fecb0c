/*
 * Corrects parsed remote records in place before they are used. Numbers pass through Into, which
 * leaves valid ones alone and logs each replacement. Shop entries are judged whole: a bad one is
 * dropped, not mended.
 */
#include "src/game/remote/RemoteRanges.h"

#include <cmath>
#include <string>

#include "src/content/ContentDataCostType.h"
#include "src/core/Counters.h"
#include "src/core/Debug.h"
#include "src/game/LevelTypes.h"

namespace RemoteRanges {

namespace {
// Below the range: `fallback`; above it: `high`, or `fallback` too when not `saturate`.
void Into(int& value, int low, int high, int fallback, const std::string& name, bool saturate = true) {
    if (value >= low && value <= high) return;
    // With a range from 0 and a fallback of 5, -3 becomes 5, while a value above high becomes
    // high. Without saturate both become 5.
    const int fixed = value < low || !saturate ? fallback : high;
    Debug::LogWarning("Remote " + name + " " + std::to_string(value) + " is outside " + std::to_string(low) + ".." +
                      std::to_string(high) + "; " + std::to_string(fixed) + " used");
    value = fixed;
}

void Amounts(std::vector<int>& values, const char* name) {
    // Each element is mended on its own, so the list keeps its length and order; a negative amount
    // becomes 0.
    for (std::size_t i = 0; i < values.size(); ++i)
        Into(values[i], 0, Counters::MAX, 0, std::string(name) + "[" + std::to_string(i) + "]");
}
}  // namespace

void Check(RemoteConfigData& d) {
    // A fresh record supplies the fallbacks, so a negative RateUsAfterLevel becomes 5 again,
    // whereas negative counts and coins become 0.
    const RemoteConfigData defaults;
    Into(d.RateUsAfterLevel, 0, Counters::MAX, defaults.RateUsAfterLevel, "RateUsAfterLevel");
    Amounts(d.FortunaCoins, "FortunaCoins");
    Into(d.FortunaGifts, 0, Counters::MAX, 0, "FortunaGifts");
    Into(d.FortunaSpinsCount, 0, Counters::MAX, 0, "FortunaSpinsCount");
    Amounts(d.ChestCoins, "ChestCoins");
    Into(d.GiftCoins, 0, Counters::MAX, 0, "GiftCoins");
    // A location is a choice, not an amount: a number past the last one goes to the default
    // instead of being cut to Kidsroom.
    Into(d.StartLocation, int(LocationType::Kitchen), int(LocationType::Kidsroom), defaults.StartLocation,
         "StartLocation", false);
    Into(d.ShowShopButtonAfterLevel, 0, Counters::MAX, defaults.ShowShopButtonAfterLevel, "ShowShopButtonAfterLevel");
    // NaN compares false with everything, so the test for below 0 would let it through; isfinite
    // catches it and infinity. There is no upper limit.
    if (!std::isfinite(d.SkipButtonShowDelay) || d.SkipButtonShowDelay < 0) {
        Debug::LogWarning("Remote SkipButtonShowDelay " + std::to_string(d.SkipButtonShowDelay) +
                          " is not a time; " + std::to_string(defaults.SkipButtonShowDelay) + " used");
        d.SkipButtonShowDelay = defaults.SkipButtonShowDelay;
    }
}

void Check(RemoteShopData& data) {
    std::vector<RemoteContentData> kept;
    for (const RemoteContentData& entry : data.Content) {
        const bool knownType = entry.CostType >= int(ContentDataCostType::None) &&
                               entry.CostType <= int(ContentDataCostType::IAP);
        // A cost of 0 is accepted, -1 is not.
        const bool priceOk = entry.Cost >= 0 && entry.Cost <= Counters::MAX;
        if (knownType && priceOk) {
            kept.push_back(entry);
            continue;
        }
        // An entry wrong in both ways is reported for its cost type only.
        const std::string why = knownType ? "price " + std::to_string(entry.Cost) + " outside 0.." +
                                                std::to_string(Counters::MAX)
                                          : "unknown cost type " + std::to_string(entry.CostType);
        Debug::LogWarning("Remote shop entry '" + entry.Name + "' refused (" + why + "); the catalogue's record is used");
    }
    // Replaced only after the loop, which is still reading data.Content.
    data.Content = std::move(kept);
}

}  // namespace RemoteRanges
