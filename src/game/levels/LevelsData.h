// LevelsData: the level order. Episodes of level-scene indices (scene n is build index
// n + 14), played episode after episode, and the special events by level number. It
// arrives as a remote text or is built by default.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "src/game/levels/LevelEvent.h"

struct LevelsData {
    /// Episodes, each a list of level-scene indices (its stages, in play order).
    std::vector<std::vector<int>> OrderOfLevels;
    /// The events; empty when the order has none.
    std::vector<LevelEvent> OrderOfEvents;

    /// Every scene index of OrderOfLevels, episode after episode (built once and cached).
    const std::vector<int>& LevelIndexes() const;
    /// Position of the first occurrence of scene `index` in LevelIndexes; 1 when absent.
    int GetLevelNumberByIndex(int index) const;
    /// Why this order cannot be played with `levelSceneCount` level scenes (no level, an
    /// empty episode, a scene index outside the build); empty when it can.
    std::string Problem(int levelSceneCount) const;

    template <class V>
    void visit(V& v) {
        v("OrderOfLevels", OrderOfLevels);
        v("OrderOfEvents", OrderOfEvents);
    }

private:
    mutable std::optional<std::vector<int>> _levelIndexes;
};
