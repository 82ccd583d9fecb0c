/*
 * Turns a level number into a scene index, by direct lookup within the order and by wrapping over
 * its looping part beyond the end.
 */
#include "src/game/levels/LevelMapping.h"

#include <cstdint>

LevelMapping LevelMapping::Map(const LevelsData& data, int index, int loopLevelsAfter) {
    LevelMapping m;
    const std::vector<int>& levels = data.LevelIndexes();
    const std::int64_t n = std::int64_t(levels.size());
    if (n == 0) {
        m.EmptyOrder = true;
        return m;
    }
    if (index < 1) index = 1;
    if (index <= n) {
        m.SceneIndex = levels[std::size_t(index - 1)];
        return m;
    }

    // A loop needs at least one level after the first L; otherwise loop over everything.
    std::int64_t loopAfter = loopLevelsAfter;
    if (loopAfter >= n || loopAfter < 0) {
        m.LoopsWholeOrder = true;
        loopAfter = 0;
    }
    std::int64_t counted = 0;
    // An episode that loopAfter cuts through is counted as well: lengths 4 and 6 with loopAfter 5
    // give 2.
    for (const auto& episode : data.OrderOfLevels) {
        if (counted >= loopAfter) break;
        counted += std::int64_t(episode.size());
        ++m.NotUsingLevels;
    }
    // With n = 10 and loopAfter = 4, level 17 has past 13: pass 3, r = 1, position 4. Level 16 has
    // remainder 0, which stands for the loop's last level, position 9.
    const std::int64_t loopLength = n - loopAfter;
    const std::int64_t past = std::int64_t(index) - loopAfter;
    m.CyclesCount = int((past + loopLength - 1) / loopLength);
    std::int64_t r = past % loopLength;
    if (r == 0) r = loopLength;
    m.SceneIndex = levels[std::size_t(loopAfter + r - 1)];
    return m;
}
