/*
 * Flattens the episodes into one list, searches it, and checks an order against the build's scene
 * count. The list is built on first request and kept, so OrderOfLevels must be complete by then:
 * later edits would not reach it.
 */
#include "src/game/levels/LevelsData.h"

const std::vector<int>& LevelsData::LevelIndexes() const {
    if (!_levelIndexes) {
        std::vector<int> all;
        for (const auto& episode : OrderOfLevels) all.insert(all.end(), episode.begin(), episode.end());
        _levelIndexes = std::move(all);
    }
    return *_levelIndexes;
}

int LevelsData::GetLevelNumberByIndex(int index) const {
    const auto& all = LevelIndexes();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == index) return int(i);
    return 1;
}

std::string LevelsData::Problem(int levelSceneCount) const {
    if (OrderOfLevels.empty()) return "the order has no episodes";
    // Stops at the first problem. With 10 level scenes the valid indices are 0 to 9; a scene
    // listed twice is accepted.
    for (std::size_t e = 0; e < OrderOfLevels.size(); ++e) {
        if (OrderOfLevels[e].empty()) return "episode " + std::to_string(e) + " is empty";
        for (int scene : OrderOfLevels[e])
            if (scene < 0 || scene >= levelSceneCount)
                return "episode " + std::to_string(e) + " names level scene " + std::to_string(scene) +
                       ", which is not in the build (" + std::to_string(levelSceneCount) + " level scenes)";
    }
    return {};
}
