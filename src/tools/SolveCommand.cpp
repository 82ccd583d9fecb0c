/*
 * Searches for swipes that win one level or all of them, writes what it finds as replays, and
 * plays each replay from the start to confirm it. RunSolveCommand parses the options and hands
 * over to SolveAndWrite for a single level or to SolveAll for the whole build list. SolveAll runs
 * SolveAndWrite in worker processes, so the results travel back as text through Encode and Decode.
 * A level passes when it is solved, its replay wins and the replay ends exactly as the search's
 * run did; the exit code is 0 only if that holds for every level asked for.
 */
#include "src/tools/SolveCommand.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/core/EngineConstants.h"
#include "src/core/GameOptions.h"
#include "src/tools/RaceTable.h"
#include "src/tools/solve/DifficultyPlot.h"
#include "src/tools/solve/ForkPool.h"
#include "src/tools/solve/LevelMechanics.h"
#include "src/tools/solve/LevelSolver.h"
#include "src/tools/solve/ReplayCheck.h"

namespace {

using solve::LevelDifficulty;

// Upper bound on the levels solved side by side; SolveAll goes below it when there are fewer than
// 12 workers.
constexpr int kLevelsAtATime = 3;

// The command line's values. An empty path means the option was not given, and the code that uses
// it picks the fallback or skips that output.
struct SolveOptions {
    int level = 0;
    std::uint64_t seed = 1;
    std::string out;
    bool all = false;
    std::string table;
    std::string plot;
    std::string assets;
    std::string solutions = DefaultSolutionsDir();  // the shipped replays the races are measured with
    // 0 leaves the number of workers to ForkPool.
    int jobs = 0;
    int sample = 160;
    int maxSwipes = 3;
    int moreSingles = 600;
};

// Pads to three digits, so level 7 gives level_007.jsonl. RunSolveCommand cuts the digits out
// again by position and relies on the six characters before them.
std::string LevelFileName(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "level_%03d.jsonl", level);
    return name;
}

// Level scenes in the build list after the fixed ones.
int LevelCount(const std::string& assets) {
    // A missing or malformed list makes parse() or at() throw, and the 0 returned then ends
    // SolveAll with exit code 1. A list shorter than the fixed scenes also gives 0, not a negative
    // count.
    try {
        std::ifstream in(std::filesystem::path(assets) / "scenes" / "build.json");
        nlohmann::json list = nlohmann::json::parse(in);
        return std::max(0, int(list.at("scenes").size()) - EngineConstants::START_LEVEL_INDEX);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "solve: cannot read the build list of %s: %s\n", assets.c_str(), e.what());
        return 0;
    }
}

// Solves one level, writes its replay to `out` and plays it from the start to check it.
LevelDifficulty SolveAndWrite(const SolveOptions& o, int level, const std::string& out, bool report) {
    solve::SolveSettings settings;
    settings.session.level = level;
    settings.session.seed = o.seed;
    settings.session.assetsDir = o.assets;
    settings.sample = o.sample;
    settings.maxSwipes = o.maxSwipes;
    settings.extraSingles = o.moreSingles;
    settings.workers = o.jobs;
    solve::Solution s = solve::SolveLevel(settings);

    // The search's figures are copied before any early return, so a level that did not load or was
    // not solved still reports them. The verified and sameAsSearch flags are set only once the
    // written replay has been played.
    LevelDifficulty d;
    d.level = level;
    d.solved = s.solved;
    d.swipes = s.swipes;
    d.sampleWins = s.sampleWins;
    d.samplePlausible = s.samplePlausible;
    d.winFrame = s.run.winFrame;
    d.seconds = s.seconds;
    d.laterWins = s.laterWins;
    d.laterTries = s.laterTries;
    if (!s.booted) {
        std::printf("level %d: the level did not load\n", level);
        return d;
    }
    if (report) {
        std::printf("level %d: %d of %d sampled single swipes win (%.1f %%); %d runs in %.1f s\n", level,
                    s.sampleWins, s.samplePlausible, s.WinShare() * 100, s.runs, s.seconds);
        std::printf("  boot to the ready frame %lld: %.2f s, once; candidates ran %.0f frames each on average\n",
                    (long long)s.readyFrame, s.bootSeconds, s.runs ? double(s.framesPlayed) / s.runs : 0.0);
    }
    if (!s.solved) {
        std::printf("level %d: no win found with up to %d swipes\n", level, o.maxSwipes);
        return d;
    }
    if (!out.empty()) {
        std::ofstream file(out);
        file << s.ReplayText();
        // Closing before the test brings a failed flush into the stream state, and makes sure the
        // whole text is on file before PlayReplayFromStart reads it.
        file.close();
        if (!file) {
            std::printf("level %d: cannot write the replay %s\n", level, out.c_str());
            return d;
        }
        std::string fromStart = solve::PlayReplayFromStart(out, o.assets);
        // rfind with position 0 is a prefix test: whatever follows the word victory does not
        // matter here.
        d.verified = fromStart.rfind("result: victory", 0) == 0;
        if (report) {
            for (const solve::SwipePlan& plan : s.plans) std::printf("  swipe: %s\n", solve::Describe(plan).c_str());
            // Two or more lost tries mark the win as timed: 6 wins of 8 get the note, 7 of 8 do
            // not.
            std::printf("  played later by %d to %d frames: %d of %d still win%s\n", solve::kTimingDelays[0],
                        solve::kTimingDelays[std::size(solve::kTimingDelays) - 1], s.laterWins, s.laterTries,
                        s.laterTries - s.laterWins >= 2 ? " (a timed win)" : "");
            std::printf("level %d: won with %d swipe%s at frame %lld; wrote %s\n", level, s.swipes,
                        s.swipes == 1 ? "" : "s", (long long)s.run.winFrame, out.c_str());
            std::printf("  searched:        %s\n  from the start:  %s\n", s.run.resultLine.c_str(),
                        fromStart.empty() ? "(no result)" : fromStart.c_str());
        }
        // This compares the whole result line, so a replay can win and still differ here, for
        // example by winning at another frame if the line tells it.
        d.sameAsSearch = fromStart == s.run.resultLine;
        if (!d.sameAsSearch)
            std::printf("level %d: the replay from the start does not end as the search's run did\n", level);
        if (!d.verified) std::printf("level %d: the written replay does not win from the start\n", level);
    }
    return d;
}

// Writes eleven fields separated by spaces, whose order and number must match the format in
// Decode. The mechanics and the hook are not carried; SolveAll fills them in after decoding.
std::string Encode(const LevelDifficulty& d) {
    char text[200];
    std::snprintf(text, sizeof text, "%d %d %d %d %d %lld %.3f %d %d %d %d", d.level, int(d.solved), d.swipes,
                  d.sampleWins, d.samplePlausible, d.winFrame, d.seconds, int(d.verified), int(d.sameAsSearch),
                  d.laterWins, d.laterTries);
    return text;
}

// Empty or cut-off text fails the count of 11, and the three flags then keep their defaults.
// Numbers read before the stop stay in the result, and an empty text still leaves the level number
// passed in.
LevelDifficulty Decode(const std::string& text, int level) {
    LevelDifficulty d;
    d.level = level;
    int solved = 0, verified = 0, same = 0;
    if (std::sscanf(text.c_str(), "%d %d %d %d %d %lld %lf %d %d %d %d", &d.level, &solved, &d.swipes,
                    &d.sampleWins, &d.samplePlausible, &d.winFrame, &d.seconds, &verified, &same, &d.laterWins,
                    &d.laterTries) == 11) {
        d.solved = solved != 0;
        d.verified = verified != 0;
        d.sameAsSearch = same != 0;
    }
    return d;
}

int SolveAll(const SolveOptions& o) {
    // LevelCount and ReadLevelMechanics need an actual folder, so the default is filled in here;
    // o.assets itself goes on to the solver as given.
    const std::string assets = o.assets.empty() ? std::string(FORKFALL_ASSETS_DIR) : o.assets;
    int count = LevelCount(assets);
    if (count == 0) return 1;
    if (!o.out.empty()) std::filesystem::create_directories(o.out);
    auto started = std::chrono::steady_clock::now();
    std::vector<LevelDifficulty> levels;
    // Without --out the replays are still written, because the check plays them from a file. The
    // prefix is built before the workers are forked, so they and this process agree on the names,
    // and this process can remove each file after use.
    const std::string scratch = "/tmp/forkfall-solve-" + std::to_string(::getpid()) + "-";  // this process's
    auto outFor = [&](int level) {
        return o.out.empty() ? scratch + LevelFileName(level)
                             : (std::filesystem::path(o.out) / LevelFileName(level)).string();
    };
    // A few levels at a time, each in a fresh copy of this process (no level inherits
    // another's game) with its share of the workers: a level's boot, final run and check
    // from the start are serial, and the other levels fill those gaps. A level's result
    // does not depend on how many workers it had.
    const int workers = solve::ForkPool(o.jobs).workers();
    // With 16 workers this gives min(3, 4) = 3 levels of 16 / 3 = 5 workers each; with 6 it gives
    // one level that has all 6. The outer max keeps one level going when there are fewer than 4
    // workers.
    const int together = std::max(1, std::min(kLevelsAtATime, workers / 4));
    SolveOptions perLevel = o;
    perLevel.jobs = std::max(1, workers / together);
    // Index i stands for level i + 1, here and when the texts are read back below.
    std::vector<std::string> texts = solve::ForkPool(together).Run(count, [&](int i) {
        return Encode(SolveAndWrite(perLevel, i + 1, outFor(i + 1), false));
    });
    for (int level = 1; level <= count; ++level) {
        LevelDifficulty d = Decode(texts[std::size_t(level - 1)], level);
        const solve::LevelMechanics contents = solve::ReadLevelMechanics(assets, level);
        d.mechanics = contents.mechanics;
        d.hook = contents.hook;
        if (o.out.empty()) std::filesystem::remove(outFor(level));
        std::printf("level %d: %s, %.1f %% of the sample wins, %s (%.1f s)\n", level,
                    d.solved ? (std::to_string(d.swipes) + (d.swipes == 1 ? " swipe" : " swipes")).c_str()
                             : "unsolved",
                    d.WinShare() * 100,
                    d.solved ? ("won at frame " + std::to_string(d.winFrame) +
                                (!d.verified ? " (REPLAY FAILS)" : !d.sameAsSearch ? " (REPLAY ENDS ELSEWHERE)" : ""))
                                   .c_str()
                             : "no win",
                    d.seconds);
        levels.push_back(d);
    }
    // The clock is read before the table, so the time printed at the end leaves out the race
    // measurements and the plot.
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    bool ok = true;
    // One failed level fails the command, but the table and the plot are still written for all of
    // them.
    for (const LevelDifficulty& d : levels) ok = ok && d.solved && d.verified && d.sameAsSearch;

    if (!o.table.empty()) {
        std::filesystem::path table(o.table);
        // Without --plot the picture goes beside the table under its name: docs/levels.md gives
        // docs/levels.png.
        std::string plot = o.plot.empty() ? (table.parent_path() / (table.stem().string() + ".png")).string() : o.plot;
        // The link has to hold from the table's folder, not from the working directory. Making
        // both paths absolute first also covers a bare file name, whose parent path is empty.
        std::string link = std::filesystem::relative(std::filesystem::absolute(plot),
                                                     std::filesystem::absolute(table).parent_path())
                               .string();
        // A failure to create the folder is not reported here; it surfaces when the page cannot be
        // written.
        std::error_code ec;
        if (!table.parent_path().empty()) std::filesystem::create_directories(table.parent_path(), ec);
        std::ofstream page(table);
        page << solve::DifficultyTable(levels, link, o.sample, (unsigned long long)o.seed);
        // The races against the shipped solutions (the ones check-levels plays), not the solver's.
        std::vector<int> numbers;
        for (const LevelDifficulty& d : levels) numbers.push_back(d.level);
        // The levels are solved by now, so the races get the full number of workers and not one
        // level's share.
        page << LevelTools::RaceSection(LevelTools::MeasureRaces(o.assets, o.solutions, numbers, workers));
        page.close();
        if (!page) {
            std::fprintf(stderr, "solve: cannot write the table %s\n", o.table.c_str());
            ok = false;
        }
        if (!solve::WriteDifficultyPlot(levels, plot)) {
            std::fprintf(stderr, "solve: cannot write the plot %s\n", plot.c_str());
            ok = false;
        }
        std::printf("wrote %s and %s\n", o.table.c_str(), plot.c_str());
    }
    std::printf("%d levels in %.1f s on %d workers (%d levels at a time)\n", count, wall, workers, together);
    return ok ? 0 : 1;
}

}  // namespace

int RunSolveCommand(int argc, char** argv) {
    CLI::App cli{"forkfall solve: finds swipes that win a level and writes them as a replay"};
    SolveOptions o;
    cli.add_option("level", o.level, "Level number")->check(CLI::PositiveNumber);
    cli.add_option("--seed", o.seed, "Seed of the search and of the game's random numbers (written to the replay)");
    cli.add_option("--out", o.out,
                   "Replay file to write (default level_NNN_solved.jsonl here); with --all, a folder for every "
                   "level's replay");
    cli.add_flag("--all", o.all, "Every level of the build list");
    cli.add_option("--table", o.table, "With --all: write the difficulty table (Markdown) here");
    cli.add_option("--plot", o.plot, "With --all: the difficulty plot (PNG; default: beside the table)");
    cli.add_option("--assets", o.assets, "Assets folder (default: the build's)");
    cli.add_option("--solutions", o.solutions, "With --table: the level replays the races are measured with");
    cli.add_option("--jobs", o.jobs, "Worker processes (default: one per hardware thread)");
    cli.add_option("--sample", o.sample, "Single swipes in the difficulty sample")->check(CLI::PositiveNumber);
    cli.add_option("--max-swipes", o.maxSwipes, "Longest swipe sequence to search")->check(CLI::Range(1, 3));
    cli.add_option("--more-singles", o.moreSingles,
                   "Further single swipes to try before sequences when the sample has no winner");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help arrives as a ParseError too; exit() prints the matching text and
        // returns 0 for help, nonzero for a real error.
        return cli.exit(e);
    }
    engine::Log::SetEcho(false);  // thousands of runs: only the solver's own lines
    if (o.all) return SolveAll(o);
    // The positive-number check runs only on a value that was given, so a missing level arrives
    // here as 0.
    if (o.level < 1) {
        std::fprintf(stderr, "solve: give a level number, or --all\n");
        return 2;
    }
    // Takes the three digits out of the usual name: level_007.jsonl becomes
    // level_007_solved.jsonl.
    std::string out = o.out.empty() ? "level_" + LevelFileName(o.level).substr(6, 3) + "_solved.jsonl" : o.out;
    LevelDifficulty d = SolveAndWrite(o, o.level, out, true);
    // A replay that wins but ends elsewhere than the search's run means the runs are not
    // deterministic, which every level test relies on: a failure too.
    return d.solved && d.verified && d.sameAsSearch ? 0 : 1;
}
