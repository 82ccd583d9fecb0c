// LevelMapping: which level scene a saved level number plays. The first pass walks the
// whole order; after its end the order continues at position LoopLevelsAfter and cycles
// through the rest for ever.
#pragma once

#include "src/game/levels/LevelsData.h"

struct LevelMapping {
    int SceneIndex = 0;      // level-scene index to play
    int CyclesCount = 1;     // pass through the order (1: first pass)
    int NotUsingLevels = 0;  // leading episodes that the loop skips
    /// LoopLevelsAfter was not below the number of levels: the loop covers the whole order.
    bool LoopsWholeOrder = false;
    /// The order has no levels at all (SceneIndex is then 0).
    bool EmptyOrder = false;

    /// Maps level number `index` (from 1; lower numbers count as 1).
    static LevelMapping Map(const LevelsData& data, int index, int loopLevelsAfter);
};
