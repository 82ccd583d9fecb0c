/*
 * Plays a level over and over through RunLevel and boils the outcomes down to one report line,
 * then does so for a chosen set of levels spread over workers. CheckLevel gathers faults and notes
 * from its phases, and a single fault fails the level. The phases share one LevelRunPlan that is
 * changed between them, so a phase that alters a time limit has to set it back. The start
 * overlaps, sunk sausages and racer count come from a load hook during those runs, which is why
 * they are read after a run and not before.
 */
#include "src/tools/CheckLevels.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "src/app/GameApp.h"
#include "src/tools/LevelFiles.h"
#include "src/tools/LevelSelection.h"
#include "src/tools/LevelRun.h"
#include "src/tools/RaceFairness.h"
#include "src/tools/RaceLevels.h"
#include "src/tools/StartOverlaps.h"
#include "src/tools/WorkerPool.h"

namespace LevelTools {

namespace {

// Game time a replay may take, as the level tests give it on the command line.
constexpr double kReplaySeconds = 60;

/// What a failing replay's name says it must end in: "defeat", "none", or "" (any non-win).
std::string ExpectedFailure(const std::string& file) {
    // The 6 skips "_fail_" itself: "level_012_fail_saw2.jsonl" leaves "saw2.jsonl", which begins
    // with "saw" and gives "defeat". Words are matched at the start of that rest, not inside it. A
    // name without the marker, or with an unknown word, gives "", and CheckLevel then accepts
    // whatever outcome is not a win.
    const std::size_t at = file.find("_fail_");
    const std::string why = at == std::string::npos ? std::string() : file.substr(at + 6);
    for (const char* death : {"hazard", "saw", "knife", "bomb", "death"})
        if (why.rfind(death, 0) == 0) return "defeat";
    for (const char* alive : {"weak", "short", "miss"})
        if (why.rfind(alive, 0) == 0) return "none";
    // A race lost: a bot reached the fork first, which is the player's defeat.
    if (why.rfind("bot", 0) == 0) return "defeat";
    return "";
}

/// A "_fail_bot..." replay: a race lost because a bot landed on the fork first.
bool LosesToABot(const std::string& file) {
    // The position at + 6 is at most the length of the name, so compare cannot throw, and a rest
    // shorter than 3 characters simply does not match.
    const std::size_t at = file.find("_fail_");
    return at != std::string::npos && file.compare(at + 6, 3, "bot") == 0;
}

/// The replay `file` raced as recorded (its own seed, no delay).
RacePlan RaceOf(const CheckPlan& plan, int level, const std::string& file) {
    RacePlan race;
    race.assetsDir = plan.assetsDir;
    race.level = level;
    race.solutionFile = file;
    return race;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : "; ") + p;
    return out;
}

// Words for a run that did not end as wanted. The error goes first, since it explains the missing
// outcome; "none" has no outcome frame, so the frames played are given instead.
std::string Ended(const LevelRunResult& r) {
    if (!r.error.empty()) return r.error;
    if (r.outcome == "none") return "ended with no outcome after " + std::to_string(r.frames) + " frames";
    return "ended in " + r.outcome + " at frame " + std::to_string(r.outcomeFrame);
}

}  // namespace

LevelCheck CheckLevel(const CheckPlan& plan, int level) {
    const LevelReplays replays = ReplaysOf(plan.solutionsDir, level);
    std::vector<std::string> faults, notes;
    std::vector<StartOverlap> overlaps;
    std::vector<StartInside> sunk;
    bool overlapsChecked = false;
    int racers = 0;

    // Reused by all the runs below; the hook captures this function's locals by reference, so the
    // plan must not outlive the call.
    LevelRunPlan run;
    run.assetsDir = plan.assetsDir;
    run.level = level;
    run.seconds = kReplaySeconds;
    run.untilOutcome = true;
    run.onLevelLoaded = [&](engine::Scene& scene) {
        if (overlapsChecked) return;  // the start of the first load; later loads are restarts
        overlapsChecked = true;
        overlaps = FindStartOverlaps(scene);
        sunk = FindSausagesInsideSolids(scene);
        racers = CountRacingBots(scene);
    };

    // Solutions: each must win and move the saved level on.
    if (replays.solutions.empty()) faults.push_back("no solution replay in " + plan.solutionsDir);
    // Winning frames kept as text, ready for the note below.
    std::vector<std::string> wins;
    for (const std::string& file : replays.solutions) {
        run.replayFile = file;
        const LevelRunResult r = RunLevel(run);
        if (r.outcome != "victory") {
            // A run that stopped on an error lands here too, and Ended then gives the error as the
            // reason.
            faults.push_back("solution " + FileName(file) + ": no win (" + Ended(r) + ")");
        } else if (r.savedLevelAfter != level + 1) {
            // Winning is not enough: level 7 must leave 8 in the save, otherwise the player would
            // not move on.
            faults.push_back("solution " + FileName(file) + ": won but the saved level is " +
                             std::to_string(r.savedLevelAfter) + ", not " + std::to_string(level + 1));
        } else {
            wins.push_back(std::to_string(r.outcomeFrame));
        }
    }
    if (!wins.empty()) {
        std::string list = wins.front();
        // Three wins at 1441, 1502 and 1600 read "1441, 1502 and 1600": at i = 1 the next index 2
        // is not the size 3, so a comma is used, and at i = 2 it is, so "and" is.
        for (std::size_t i = 1; i < wins.size(); ++i) list += (i + 1 == wins.size() ? " and " : ", ") + wins[i];
        notes.push_back((wins.size() == 1 ? "won at frame " : "won at frames ") + list);
    }

    // Untouched: the level must not play itself.
    run.replayFile.clear();
    // The limit moves from the whole run to the time spent in the level, so that loading does not
    // eat into the untouched seconds.
    run.seconds = -1;
    run.secondsInLevel = plan.untouchedSeconds;
    {
        // untilOutcome is still set, so a win or defeat may end this run early. A defeat is no
        // fault here; outside a race it is noted as "no win" like a run that reached no outcome.
        const LevelRunResult r = RunLevel(run);
        if (!r.error.empty()) faults.push_back("untouched: " + r.error);
        else if (r.outcome == "victory") faults.push_back("untouched: won at frame " + std::to_string(r.outcomeFrame));
        // In a race, say whether the bots finished it when left alone (it depends on the seed).
        else if (racers > 0 && r.outcome == "defeat")
            notes.push_back("untouched: a bot won at frame " + std::to_string(r.outcomeFrame));
        else if (racers > 0) notes.push_back("untouched: no win, " + std::to_string(racers) + " bot(s) still racing");
        else notes.push_back("untouched: no win");
    }
    // Back to the replay limits, as the failing replays below use the same plan.
    run.seconds = kReplaySeconds;
    run.secondsInLevel = -1;

    // Failing replays: none may win, and each fails the way its name says.
    if (replays.failing.empty()) faults.push_back("no failing replay (level_NNN_fail_<why>.jsonl)");
    int failedAsMeant = 0;
    for (const std::string& file : replays.failing) {
        run.replayFile = file;
        const LevelRunResult r = RunLevel(run);
        const std::string expected = ExpectedFailure(FileName(file));
        // The order of these tests matters: an error says nothing about the level, and a win is
        // wrong whatever the name promises. The extra race comes last because it costs another
        // run, and is reached by a "bot" replay once its outcome is known to be "defeat".
        if (!r.error.empty()) {
            faults.push_back("failing replay " + FileName(file) + ": " + r.error);
        } else if (r.outcome == "victory") {
            faults.push_back("failing replay " + FileName(file) + ": won at frame " + std::to_string(r.outcomeFrame));
        } else if (!expected.empty() && r.outcome != expected) {
            faults.push_back("failing replay " + FileName(file) + ": meant to " +
                             (expected == "defeat" ? "die" : "fall short alive") + " but " + Ended(r));
        } else if (LosesToABot(FileName(file)) && RunRace(RaceOf(plan, level, file)) != RaceEnd::BotWon) {
            faults.push_back("failing replay " + FileName(file) + ": a defeat, but no bot landed first");
        } else {
            ++failedAsMeant;
        }
    }
    if (failedAsMeant > 0)
        notes.push_back(std::to_string(failedAsMeant) + (failedAsMeant == 1 ? " failing replay" : " failing replays") +
                        ": no win");

    // A race must be worth racing and winnable: the solution against the bots over many seeds.
    if (racers > 0 && !replays.solutions.empty()) {
        // The racer count was set by the hook in the runs above, so this phase cannot move ahead
        // of them. The first solution stands for the level, and the same description goes to the
        // notes or the faults depending on Fair().
        FairnessPlan fair;
        fair.assetsDir = plan.assetsDir;
        fair.level = level;
        fair.solutionFile = replays.solutions.front();
        fair.jobs = plan.raceJobs;
        const RaceFairness f = MeasureRaceFairness(fair);
        (f.Fair() ? notes : faults).push_back("race: " + f.Describe());
    }

    // With no level loaded, the two lists below would be empty and look like a clean start, so the
    // missing load is a fault of its own.
    if (!overlapsChecked) faults.push_back("the level scene never loaded");
    for (const StartOverlap& o : overlaps)
        faults.push_back("collectable " + o.collectable + " overlaps the start of " + o.sausage);
    for (const StartInside& s : sunk) faults.push_back(s.sausage + " starts inside " + s.solid);

    LevelCheck check;
    check.ok = faults.empty();
    // A failed level lists its faults and drops the notes.
    check.line = "level " + std::to_string(level) + ": " +
                 (check.ok ? "ok (" + Joined(notes) + ")" : "failed (" + Joined(faults) + ")");
    return check;
}

int CheckLevelsCommand(int argc, char** argv) {
    CLI::App cli{"Plays every level headless and checks its solution, untouched and failing runs"};
    LevelSelection selection;
    selection.AddTo(cli);
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
    int jobs = int(std::max(1u, std::thread::hardware_concurrency()));
    cli.add_option("--jobs", jobs, "Worker processes (1: all in this process)")->check(CLI::PositiveNumber);
    // On a bad argument or --help this macro returns from the function with the parser's exit
    // status.
    CLI11_PARSE(cli, argc, argv);

    const std::vector<int> chosen = selection.Choose("check-levels");
    // Status 2 keeps "nothing to check" apart from 1, "a level failed".
    if (chosen.empty()) return 2;
    CheckPlan plan;
    plan.assetsDir = selection.assetsDir;
    plan.solutionsDir = selection.solutionsDir;
    plan.raceJobs = jobs;

    engine::Log::SetEcho(false);  // the game's own log would bury the report
    int passed = 0, failed = 0;
    // No more workers than levels: --jobs 8 with 3 levels asks for 3. The first callback may run
    // in another process, so its result has to travel in the WorkerOutput; the counters are
    // changed in the second callback.
    RunInWorkers(
        int(chosen.size()), std::min(jobs, int(chosen.size())),
        [&](int i) {
            const LevelCheck c = CheckLevel(plan, chosen[std::size_t(i)]);
            return WorkerOutput{c.ok, c.line};
        },
        [&](int i, const WorkerOutput& out) {
            // Text that does not begin like a CheckLevel line came from elsewhere, so it is
            // wrapped to keep the report uniform: "stopped" for level 12 becomes "level 12: failed
            // (stopped)".
            const std::string line = out.text.rfind("level ", 0) == 0
                                         ? out.text
                                         : "level " + std::to_string(chosen[std::size_t(i)]) + ": failed (" + out.text + ")";
            std::printf("%s\n", line.c_str());
            // Flushed so progress shows at once even when the output goes to a pipe or file.
            std::fflush(stdout);
            (out.ok ? passed : failed)++;
        });
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}

}  // namespace LevelTools
