/*
 * Measures how often bots beat a level's solution replay when it starts at once and when it starts
 * late. RunRace plays one race from a temporary copy of the replay, with its own seed and delay,
 * and sorts the ending into a RaceEnd. MeasureRaceFairness spreads the seeds over worker jobs,
 * which send their tallies back as text to be summed. Fair and Describe then judge and word the
 * totals.
 */
#include "src/tools/RaceFairness.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Replay.h"
#include "src/bots/BotSausage.h"
#include "src/player/sausage/PlayerController.h"
#include "src/tools/HeadlessGame.h"
#include "src/tools/WorkerPool.h"

namespace LevelTools {

namespace {

/// The replay with another seed and its events moved later, written where the run reads it.
bool WriteShiftedReplay(const RacePlan& plan, const std::filesystem::path& to, std::string* error) {
    std::string why;
    engine::ReplayFile file = engine::Replay::ReadFile(plan.solutionFile, &why);
    if (!why.empty()) {
        if (error) *error = "replay " + plan.solutionFile + ": " + why;
        return false;
    }
    // A replay without a header gets a default one, so the seed always has a place to go.
    engine::ReplayHeader header = file.header.value_or(engine::ReplayHeader{});
    if (plan.seed) header.seed = *plan.seed;
    std::ofstream out(to);
    out << engine::Replay::FormatHeader(header) << "\n";
    for (engine::ReplayEvent e : file.events) {
        // Every event moves by the same amount, so the gaps between inputs stay as recorded.
        e.frame += plan.delayFrames;
        out << engine::Replay::Format(e) << "\n";
    }
    // Buffered output may fail only when flushed, so the stream is closed before it is tested.
    out.close();
    if (!out) {
        if (error) *error = "cannot write " + to.string();
        return false;
    }
    return true;
}

// The process id keeps processes sharing the temp folder apart, and the counter keeps races within
// one process apart.
std::filesystem::path RaceReplayPath() {
    static int counter = 0;
    return std::filesystem::temp_directory_path() /
           ("forkfall-race-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".jsonl");
}

}  // namespace

RaceEnd RunRace(const RacePlan& plan, std::string* error) {
    const std::filesystem::path replay = RaceReplayPath();
    if (!WriteShiftedReplay(plan, replay, error)) return RaceEnd::Broken;

    // The bots as the level was first built (a defeat reloads the level; the race is over by then).
    std::vector<engine::Ref<PlayerController>> bots;
    HeadlessGameSetup setup;
    setup.assetsDir = plan.assetsDir;
    setup.level = plan.level;
    setup.replayFile = replay.string();
    setup.onLevelLoaded = [&](engine::Scene& scene) {
        // Once bots are found, a later load of the level must not add its new ones to the list.
        if (!bots.empty()) return;
        for (engine::GameObject* root : scene.roots())
            if (root)
                for (BotSausage* driver : root->GetComponentsInChildren<BotSausage>(true))
                    if (PlayerController* bot = driver->Bot()) bots.emplace_back(bot);
    };

    // Stays NoEnd when the game stops by itself, the time limit passes or some other outcome is
    // reported.
    RaceEnd end = RaceEnd::NoEnd;
    {
        // The enclosing block destroys the game before its replay file is removed below.
        HeadlessGame game(setup);
        if (!game.error().empty()) {
            if (error) *error = game.error();
            end = RaceEnd::Broken;
        } else {
            engine::Application& app = game.app();
            while (game.Step()) {
                const std::string& outcome = app.FirstOutcome();
                if (outcome == "victory") {
                    end = RaceEnd::PlayerWon;
                    break;
                }
                if (outcome == "defeat") {
                    end = RaceEnd::PlayerDied;
                    // A defeat does not tell its cause: it counts as the player's death unless one
                    // of the original bots is on the fork when the defeat is seen.
                    for (const auto& bot : bots)
                        if (bot && bot->OnFork()) end = RaceEnd::BotWon;
                    break;
                }
                if (!outcome.empty() || engine::Time::State().time >= plan.seconds) break;
            }
        }
    }
    // With the error code, a failed removal does not throw, and the race's result stands.
    std::error_code ec;
    std::filesystem::remove(replay, ec);
    return end;
}

// The four outcome counts add up to races; whatever is not one of the three named endings lands in
// unfinished.
void RaceTally::Add(RaceEnd end) {
    ++races;
    switch (end) {
        case RaceEnd::BotWon: ++botWins; break;
        case RaceEnd::PlayerWon: ++playerWins; break;
        case RaceEnd::PlayerDied: ++playerDeaths; break;
        default: ++unfinished; break;
    }
}

// A start with no races cannot be judged and counts as not fair. Both share limits are inclusive.
bool RaceFairness::Fair() const {
    if (!error.empty() || onTime.races == 0 || late.races == 0) return false;
    const double share = late.BotShare();
    // A race played at once that the player loses some other way (knocked into a hazard by
    // a bot) is told in the figures, but only a bot landing first makes the race unfair.
    return onTime.botWins == 0 && share >= kMinBotShare && share <= kMaxBotShare;
}

std::string RaceFairness::Describe() const {
    if (!error.empty()) return "races not played: " + error;
    char text[256];
    // Frames become seconds at 60 a second, so 90 frames print as 1.5 s late.
    std::snprintf(text, sizeof text, "bots won %d of %d at once, %d of %d %.1f s late (%.1f %%)", onTime.botWins,
                  onTime.races, late.botWins, late.races, double(lateFrames) / 60.0, late.BotShare() * 100);
    std::string out = text;
    // "Lost" here means not won: with 50 races and 47 wins it says 3, bot wins and unfinished
    // races included, and the deaths are a part of those 3.
    if (onTime.playerWins != onTime.races)
        out += ", the solution at once lost " + std::to_string(onTime.races - onTime.playerWins) + " race(s) (" +
               std::to_string(onTime.playerDeaths) + " died)";
    if (late.races > 0 && (late.BotShare() < kMinBotShare || late.BotShare() > kMaxBotShare)) {
        std::snprintf(text, sizeof text, ", outside %.0f-%.0f %% late", kMinBotShare * 100, kMaxBotShare * 100);
        out += text;
    }
    return out;
}

RaceFairness MeasureRaceFairness(const FairnessPlan& plan) {
    // Jobs of a few seeds each, both starts per seed; each job reports its tallies as text.
    constexpr int kSeedsPerJob = 25;
    // Rounds up: 60 races make 3 jobs, the last one short.
    const int jobs = (plan.races + kSeedsPerJob - 1) / kSeedsPerJob;
    RaceFairness fairness;
    fairness.lateFrames = plan.lateFrames;
    RunInWorkers(
        jobs, std::min(plan.jobs, jobs),
        [&](int job) {
            RaceTally onTime, late;
            std::string error;
            // Seeds count from 1 without overlap: with 60 races, job 0 takes 1 to 25 and job 2
            // takes 51 to 60. Each seed is raced twice, so 60 races mean 120 runs.
            for (int seed = job * kSeedsPerJob + 1; seed <= std::min(plan.races, (job + 1) * kSeedsPerJob); ++seed) {
                // The delay also picks the tally, so lateFrames must not be 0: both runs would
                // count as on time, late would stay empty and Fair would answer false.
                for (std::int64_t delay : {std::int64_t(0), plan.lateFrames}) {
                    RacePlan race;
                    race.assetsDir = plan.assetsDir;
                    race.level = plan.level;
                    race.solutionFile = plan.solutionFile;
                    race.seed = std::uint64_t(seed);
                    race.delayFrames = delay;
                    const RaceEnd end = RunRace(race, &error);
                    // One broken race ends its job, and the tallies that job had so far are
                    // dropped.
                    if (end == RaceEnd::Broken) return WorkerOutput{false, error};
                    (delay == 0 ? onTime : late).Add(end);
                }
            }
            // Five numbers per tally, on-time first. The reader below relies on this order, so
            // change both together.
            std::ostringstream text;
            for (const RaceTally* t : {&onTime, &late})
                text << t->races << ' ' << t->botWins << ' ' << t->playerWins << ' ' << t->playerDeaths << ' '
                     << t->unfinished << ' ';
            return WorkerOutput{true, text.str()};
        },
        [&](int, const WorkerOutput& out) {
            if (!out.ok) {
                // The first error to arrive is kept. Other jobs still add their tallies, but any
                // error makes Fair false and replaces the figures in Describe.
                if (fairness.error.empty()) fairness.error = out.text;
                return;
            }
            std::istringstream text(out.text);
            for (RaceTally* t : {&fairness.onTime, &fairness.late}) {
                RaceTally part;
                text >> part.races >> part.botWins >> part.playerWins >> part.playerDeaths >> part.unfinished;
                // Plain sums, so the order in which jobs report does not affect the totals.
                t->races += part.races;
                t->botWins += part.botWins;
                t->playerWins += part.playerWins;
                t->playerDeaths += part.playerDeaths;
                t->unfinished += part.unfinished;
            }
        });
    return fairness;
}

}  // namespace LevelTools
