// EpisodeInfo: where the current level stands inside its episode (for orders of two or
// more episodes; a single-episode order has no stages).
#pragma once

#include "src/game/levels/LevelsData.h"

struct EpisodeInfo {
    int EpisodeLevel = 0;   // level number of the episode's first stage
    int EpisodeIndex = 0;   // running number of the episode over all passes
    int EpisodeLength = 0;  // stages of the episode; -1 without episodes
    int StageIndex = 0;     // 0-based stage of the level; -1 without episodes
    int StageCount = 0;     // same as EpisodeLength

    /// Fills the fields for level number `levelIndex`; when its scene is in no episode the
    /// previous values stay.
    void Init(const LevelsData& data, int levelIndex, int loopLevelsAfter);
    /// The same with GameSettings.LoopLevelsAfter.
    void Init(const LevelsData& data, int levelIndex);
    /// A stage of an episode.
    bool IsStage() const { return EpisodeLength >= 0; }
};
