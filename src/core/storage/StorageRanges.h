// StorageRanges: the valid range of every number in the save, applied where a save text
// enters (a hand-edited or damaged storage.json): counters within 0..Counters::MAX, the
// level number from 1, the location one of the known locations. Each value brought back
// into range is named in `problems` (the loader logs them as warnings).
#pragma once

#include <string>
#include <vector>

#include "src/core/storage/StorageData.h"

namespace StorageRanges {

/// The highest stored location value (LocationType::Kidsroom); 0 means none chosen.
inline constexpr int MAX_LOCATION = 4;

void Clamp(StorageData& record, std::vector<std::string>* problems);

}  // namespace StorageRanges
