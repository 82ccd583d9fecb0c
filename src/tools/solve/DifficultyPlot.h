// The difficulty plot: one bar per level, the share of sampled single swipes that win
// (a short bar is a hard level), coloured by the fewest swipes found, drawn on the CPU and
// written as a PNG.
#pragma once

#include <string>
#include <vector>

namespace solve {

struct LevelDifficulty {
    int level = 0;
    bool solved = false;
    int swipes = 0;            // fewest found (0: none found)
    int sampleWins = 0;
    int samplePlausible = 0;
    long long winFrame = -1;   // frames from boot to the victory of the solution
    double seconds = 0;        // search wall time
    bool verified = false;     // the written replay wins from the start
    bool sameAsSearch = false; // ... and ends on the search's result line, state hash included

    double WinShare() const { return samplePlausible > 0 ? double(sampleWins) / samplePlausible : 0; }
};

/// Writes the plot; false when the file cannot be written.
bool WriteDifficultyPlot(const std::vector<LevelDifficulty>& levels, const std::string& path);

/// The Markdown page of the table (with a link to the plot, relative to the page).
std::string DifficultyTable(const std::vector<LevelDifficulty>& levels, const std::string& plotLink, int sample,
                            unsigned long long seed);

}  // namespace solve
