// LevelSolver: searches swipes that win a level and measures how hard it is.
//
// The game is booted once, to the frame the level is ready; every candidate then runs in a
// forked copy of that state (the headless game is deterministic, so this plays exactly as a
// replay from the start does). First a fixed, seeded sample of plausible single swipes: the
// share of it that wins is the level's difficulty estimate. When none wins, more single
// swipes, then second and third swipes branching from the states after the earlier ones
// that came to rest closest to the fork. Every choice is made in candidate order, so the
// same seed always gives the same solution, however the workers finish.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/tools/solve/LevelSession.h"
#include "src/tools/solve/SwipePlay.h"

namespace solve {

struct SolveSettings {
    SessionSetup session;          // its seed also seeds the search
    int sample = 160;              // single swipes of the difficulty sample
    int extraSingles = 320;        // further single swipes when the sample has no winner
    int maxSwipes = 3;
    int branches = 6;              // rested states a further swipe branches from
    int followUps = 40;            // swipes tried from each of them
    int workers = 0;               // < 1: one per hardware thread
    bool verbose = true;           // progress lines on standard error
};

struct Solution {
    bool booted = false;
    bool solved = false;
    int swipes = 0;                // fewest swipes found
    int sampleWins = 0;
    int samplePlausible = 0;       // sampled swipes that stayed on the screen
    int runs = 0;                  // candidates played in all
    std::vector<SwipePlan> plans;  // the winning swipes
    SwipeRun run;                  // the winning run, played to its stop
    engine::ReplayHeader header;
    double seconds = 0;            // wall time of the search
    double bootSeconds = 0;        // wall time of booting to the ready frame (once)
    std::int64_t readyFrame = 0;
    std::int64_t framesPlayed = 0; // frames the candidates ran after the ready frame, in all
    // The solution played again with its first swipe later by each of kTimingDelays: how many
    // of those still win. A level whose win needs the moment (a mover, a chaser) loses some.
    int laterWins = 0;
    int laterTries = 0;

    double WinShare() const { return samplePlausible > 0 ? double(sampleWins) / samplePlausible : 0; }
    /// The replay file: header line, then one line per pointer event.
    std::string ReplayText() const;
};

/// Frames the timing check delays the solution's first swipe by.
inline constexpr int kTimingDelays[] = {5, 10, 20, 40};

Solution SolveLevel(const SolveSettings& settings);

/// A seeded plausible swipe: any body part, up or sideways (from 30 degrees below the
/// horizontal on either side), from a light flick to past full power, a finger moving for 4
/// to 10 frames; `wait` drawn from [waitMin, waitMax].
class SwipeSampler {
public:
    explicit SwipeSampler(std::uint64_t seed) : _state(seed) {}
    SwipePlan Next(int parts, int waitMin, int waitMax);

private:
    std::uint64_t Bits();
    double Unit();  // [0, 1)
    int Between(int lo, int hi);
    std::uint64_t _state;
};

}  // namespace solve
