/*
 * Derives each level's state from two stored numbers, the current level and the furthest one, and
 * changes them when a level is picked.
 */
#include "src/ui/menu/LevelProgress.h"

#include <algorithm>

#include "src/core/storage/Storage.h"
#include "src/game/levels/LevelsData.h"

using Tavro::Storage::Storage;

namespace LevelProgress {

int Reached() {
    const StorageData& d = Storage::Data();
    return std::max(d.Level, d.LevelReached);
}

int Count(const LevelsData* data, int levelSceneCount) {
    if (data && !data->LevelIndexes().empty()) return int(data->LevelIndexes().size());
    return std::max(0, levelSceneCount);
}

State StateOf(int level, int reached) {
    if (level < reached) return State::Completed;
    return level == reached ? State::Open : State::Locked;
}

bool Pick(int level) {
    const int reached = Reached();
    if (level < 1 || StateOf(level, reached) == State::Locked) return false;
    StorageData& d = Storage::Data();
    // The furthest level is stored before Level drops: with Level 8 and LevelReached 5, picking 3
    // leaves 8 reached and 3 current.
    d.LevelReached = reached;
    d.Level = level;
    Storage::Save();
    return true;
}

}  // namespace LevelProgress
