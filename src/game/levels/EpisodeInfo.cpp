/*
 * Locates a level within the episodes by mapping its number to a scene and searching every episode
 * for that scene.
 */
#include "src/game/levels/EpisodeInfo.h"

#include <cstdint>

#include "src/core/config/Configs.h"
#include "src/game/levels/LevelMapping.h"

void EpisodeInfo::Init(const LevelsData& data, int levelIndex) {
    Init(data, levelIndex, Configs::Game.Get().LoopLevelsAfter);
}

void EpisodeInfo::Init(const LevelsData& data, int levelIndex, int loopLevelsAfter) {
    // Without at least two episodes each level stands alone: level 7 gets index 6, and the length
    // of -1 makes IsStage false.
    if (data.OrderOfLevels.size() < 2) {
        EpisodeLevel = levelIndex;
        EpisodeIndex = levelIndex - 1;
        EpisodeLength = StageIndex = StageCount = -1;
        return;
    }
    LevelMapping m = LevelMapping::Map(data, levelIndex, loopLevelsAfter);
    const int episodes = int(data.OrderOfLevels.size());
    for (int i = 0; i < episodes; ++i) {
        const auto& episode = data.OrderOfLevels[std::size_t(i)];
        for (int j = 0; j < int(episode.size()); ++j) {
            if (episode[std::size_t(j)] != m.SceneIndex) continue;
            // Later episodes holding the same scene win.
            EpisodeLevel = levelIndex - j;
            EpisodeIndex =
                int(std::int64_t(i) + std::int64_t(episodes) * (m.CyclesCount - 1) - m.NotUsingLevels);
            EpisodeLength = StageCount = int(episode.size());
            StageIndex = j;
            // Leaves only the inner loop, so a scene repeated within one episode counts at its
            // first stage. Level 12 found at j = 2 has EpisodeLevel 10.
            break;
        }
    }
}
