/*
 * Repairs a freshly parsed save record in place: Clamp passes the plain numbers through Into, then
 * checks the shop entries itself. Each repair adds a line to `problems` when a list is given, and
 * a non-empty list makes the loader keep a copy of the file.
 */
#include "src/core/storage/StorageRanges.h"

#include <cmath>

#include "src/core/Counters.h"

namespace StorageRanges {

namespace {
// Below the range: `fallback`; above it: `high` (a counter saturates), or `fallback` too
// when not `saturate` (a location past the known ones is none at all).
void Into(int& value, int low, int high, int fallback, const char* name, std::vector<std::string>* problems,
          bool saturate = true) {
    if (value >= low && value <= high) return;
    // Coins of -5 become 0 and Coins above the maximum become the maximum, but a Location of 7
    // becomes 0, not 4.
    const int fixed = value < low || !saturate ? fallback : high;
    if (problems)
        problems->push_back(std::string(name) + " " + std::to_string(value) + " is outside " + std::to_string(low) +
                            ".." + std::to_string(high) + "; " + std::to_string(fixed) + " used");
    value = fixed;
}
}  // namespace

void Clamp(StorageData& record, std::vector<std::string>* problems) {
    Into(record.Level, 1, Counters::MAX, 1, "Level", problems);
    Into(record.Coins, 0, Counters::MAX, 0, "Coins", problems);
    Into(record.EpisodeCoins, 0, Counters::MAX, 0, "EpisodeCoins", problems);
    Into(record.Keys, 0, Counters::MAX, 0, "Keys", problems);
    Into(record.LevelReached, 0, Counters::MAX, 0, "LevelReached", problems);
    Into(record.Location, 0, MAX_LOCATION, 0, "Location", problems, false);
    for (auto& entry : record.Shop.list) {
        float& paid = entry.Value.Paid;
        // Unlike a counter, a Paid above the maximum drops to 0, as do NaN and infinity.
        if (std::isfinite(paid) && paid >= 0 && paid <= float(Counters::MAX)) continue;
        if (problems)
            problems->push_back("Shop " + entry.Key + " Paid " + std::to_string(paid) + " is out of range; 0 used");
        paid = 0;
    }
}

}  // namespace StorageRanges
