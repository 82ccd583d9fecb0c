// RaceFairness: whether a race level's bots are beatable but worth racing. The level's
// solution replay is played against the bots over many seeds (a seed draws the bots'
// paths through the route's forks, their swipe strengths and pauses, their names), once
// as recorded and once started a fixed delay late, as a player who hesitates would:
//   - played at once, the bots must never land first (a player knocked into a hazard on
//     the way is counted apart);
//   - played late, the bots must land first in between kMinBotShare and kMaxBotShare of
//     the races: often enough that hesitating costs, rarely enough that it is a race.
// Each race is a headless run in this process (HeadlessGame), stopped at its first outcome.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace LevelTools {

constexpr int kFairnessRaces = 200;
constexpr std::int64_t kLateFrames = 240;  // 4 s of frames at 60 fps
constexpr double kMinBotShare = 0.20, kMaxBotShare = 0.60;

/// How one race ended for the player.
enum class RaceEnd { PlayerWon, BotWon, PlayerDied, NoEnd, Broken };

struct RacePlan {
    std::string assetsDir;     // empty: the assets of the build
    int level = 1;
    std::string solutionFile;  // the level's solution replay
    std::optional<std::uint64_t> seed;  // replaces the replay's recorded seed (none: as recorded)
    std::int64_t delayFrames = 0;  // every event of the replay this many frames later
    double seconds = 60;       // game-time limit of the race
};

/// Plays one race; `error` (if given) says why a Broken race could not be played.
RaceEnd RunRace(const RacePlan& plan, std::string* error = nullptr);

struct RaceTally {
    int races = 0, botWins = 0, playerWins = 0, playerDeaths = 0, unfinished = 0;
    void Add(RaceEnd end);
    double BotShare() const { return races > 0 ? double(botWins) / races : 0; }
};

struct RaceFairness {
    RaceTally onTime, late;
    std::int64_t lateFrames = kLateFrames;
    std::string error;  // a race that could not be played at all
    /// Played at once the bots never win; played late they win within the bounds.
    bool Fair() const;
    /// "bots won 0 of 200 at once, 71 of 200 2.5 s late (35.5 %)", with what is wrong if not fair.
    std::string Describe() const;
};

struct FairnessPlan {
    std::string assetsDir;
    int level = 1;
    std::string solutionFile;
    int races = kFairnessRaces;          // seeds 1..races
    std::int64_t lateFrames = kLateFrames;
    int jobs = 1;                        // worker processes sharing the races (1: here)
};

RaceFairness MeasureRaceFairness(const FairnessPlan& plan);

}  // namespace LevelTools
