// The difficulty table and plot: one row and one bar per level, in the order the game plays
// them; the bar is the level's difficulty score, coloured by the kind of its solution, drawn
// on the CPU and written as a PNG.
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
    int laterWins = 0;         // the solution with its first swipe delayed: wins of the tries
    int laterTries = 0;
    std::vector<std::string> mechanics;  // from the scene's templates and components
    bool hook = false;         // the level has a hook to swing from

    double WinShare() const { return samplePlausible > 0 ? double(sampleWins) / samplePlausible : 0; }
    bool Timed() const { return solved && laterTries - laterWins >= 2; }
};

/// How the solution wins: "hook" (the level has a hook), "multi-swipe", "timed" (delaying
/// its swipe loses) or "single"; "-" when none was found.
std::string KindOf(const LevelDifficulty& d);

/// The difficulty score (higher is harder): 2 x log10(1 / winning share) for the single
/// swipes, the share taken as at least half a win of the sample; 1.5 for each swipe past the
/// first (an unsolved level counts as one past the longest search, `maxSwipes`); 1 more for
/// a timed win.
double DifficultyScore(const LevelDifficulty& d, int maxSwipes = 3);

/// Writes the plot: each level's score by its place in the level order (`levels` are given in
/// that order); false when the file cannot be written.
bool WriteDifficultyPlot(const std::vector<LevelDifficulty>& levels, const std::string& path);

/// The Markdown page of the table (with a link to the plot, relative to the page).
std::string DifficultyTable(const std::vector<LevelDifficulty>& levels, const std::string& plotLink, int sample,
                            unsigned long long seed);

}  // namespace solve
