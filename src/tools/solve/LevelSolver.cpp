#include "src/tools/solve/LevelSolver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <set>

#include "src/tools/solve/ForkPool.h"

namespace solve {

namespace {

// The first swipe comes this many frames after the level is ready (the camera's
// introduction drops touches at first, and some levels move).
constexpr int kFirstWaitMin = 20;
constexpr int kFirstWaitMax = 160;
// Later swipes: this long after the sausage came to rest.
constexpr int kNextWaitMin = 5;
constexpr int kNextWaitMax = 60;
// Further single swipes are tried this many at a time.
constexpr int kSinglesRound = 64;

using Jobs = std::vector<std::vector<SwipePlan>>;
constexpr char kRecordEnd = '\x1e';  // between the answers of a stage

// The winner a stage offers: the earliest victory, the lower candidate on a tie.
int BestWin(const std::vector<SwipeRun>& runs) {
    int best = -1;
    for (int i = 0; i < int(runs.size()); ++i)
        if (runs[std::size_t(i)].won && (best < 0 || runs[std::size_t(i)].winFrame < runs[std::size_t(best)].winFrame))
            best = i;
    return best;
}

// The rested states worth another swipe: alive, not won, closest to the fork first; runs
// that ended at the same spot are one state.
std::vector<int> Branches(const std::vector<SwipeRun>& runs, int swipesPlayed, int count) {
    std::vector<int> order;
    for (int i = 0; i < int(runs.size()); ++i) {
        const SwipeRun& r = runs[std::size_t(i)];
        if (r.plausible && !r.won && !r.dead && r.swipesPlayed == swipesPlayed && r.restDistance < 1e8f)
            order.push_back(i);
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return runs[std::size_t(a)].restDistance < runs[std::size_t(b)].restDistance;
    });
    std::vector<int> chosen;
    std::set<long> spots;
    for (int i : order) {
        if (int(chosen.size()) >= count) break;
        if (!spots.insert(std::lround(double(runs[std::size_t(i)].restDistance) * 20)).second) continue;
        chosen.push_back(i);
    }
    return chosen;
}

}  // namespace

std::uint64_t SwipeSampler::Bits() {
    // splitmix64: the same numbers with every compiler and standard library.
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double SwipeSampler::Unit() { return double(Bits() >> 11) * (1.0 / 9007199254740992.0); }

int SwipeSampler::Between(int lo, int hi) { return lo + int(Bits() % std::uint64_t(hi - lo + 1)); }

SwipePlan SwipeSampler::Next(int parts, int waitMin, int waitMax) {
    SwipePlan p;
    p.part = Between(0, std::max(parts, 1) - 1);
    // Up, sideways or a little below: a finger flings the sausage, it does not press it into
    // the floor.
    p.degrees = float(std::floor(-30 + Unit() * 240));
    if (p.degrees < 0) p.degrees += 360;
    p.length = float(std::round((0.04 + Unit() * 0.41) * 1000) / 1000);
    p.moves = Between(4, 10);
    p.wait = Between(waitMin, waitMax);
    return p;
}

std::string Solution::ReplayText() const {
    std::string text = engine::Replay::FormatHeader(header) + "\n";
    for (const engine::ReplayEvent& e : run.events) text += engine::Replay::Format(e) + "\n";
    return text;
}

Solution SolveLevel(const SolveSettings& settings) {
    auto started = std::chrono::steady_clock::now();
    Solution solution;
    LevelSession session(settings.session);
    solution.header = session.Header();
    solution.bootSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!session.ok()) return solution;
    solution.booted = true;
    solution.readyFrame = session.frame();
    const int parts = int(session.PartsOnScreen().size());
    const int level = settings.session.level;
    ForkPool pool(settings.workers);
    SwipeSampler sampler(settings.session.seed * 1000003ull + std::uint64_t(level));
    auto say = [&](const std::string& line) {
        if (settings.verbose) std::fprintf(stderr, "level %d: %s\n", level, line.c_str());
    };
    const std::int64_t ready = session.frame();
    auto evaluate = [&](const Jobs& jobs) {
        // A stage runs in one copy of the ready game that steps on to each candidate's first
        // swipe, in order of their waits, and forks the candidate there: no child plays the
        // idle frames before its swipe again.
        std::vector<int> order(jobs.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return jobs[std::size_t(a)][0].wait < jobs[std::size_t(b)][0].wait;
        });
        auto job = [&](int k) {
            return EncodeRun(PlaySwipes(session, ready, jobs[std::size_t(order[std::size_t(k)])], false));
        };
        auto bringForward = [&](int k) {
            std::int64_t start = ready + jobs[std::size_t(order[std::size_t(k)])][0].wait - 1;
            while (session.frame() < start && session.Outcome().empty() && !session.SausageDead()) session.Step();
        };
        std::string joined = ForkPool(1).Run(1, [&](int) {
            std::string all;
            for (const std::string& t : pool.Run(int(jobs.size()), job, bringForward)) all += t + kRecordEnd;
            return all;
        })[0];
        std::vector<SwipeRun> runs(jobs.size());
        std::size_t at = 0;
        for (std::size_t k = 0; k < order.size(); ++k) {
            std::size_t end = joined.find(kRecordEnd, at);
            std::string text = end == std::string::npos ? std::string() : joined.substr(at, end - at);
            at = end == std::string::npos ? joined.size() : end + 1;
            runs[std::size_t(order[k])] = DecodeRun(text);
        }
        for (const SwipeRun& r : runs)
            solution.framesPlayed += std::max<std::int64_t>(0, r.endFrame - ready);
        solution.runs += int(jobs.size());
        return runs;
    };

    // The difficulty sample, which is also the first search.
    Jobs jobs;
    for (int i = 0; i < settings.sample; ++i) jobs.push_back({sampler.Next(parts, kFirstWaitMin, kFirstWaitMax)});
    std::vector<SwipeRun> runs = evaluate(jobs);
    for (const SwipeRun& r : runs) {
        solution.samplePlausible += r.plausible ? 1 : 0;
        solution.sampleWins += r.won ? 1 : 0;
    }
    say(std::to_string(solution.sampleWins) + " of " + std::to_string(solution.samplePlausible) +
        " sampled single swipes win");
    int chosen = BestWin(runs);
    // Further single swipes in fixed rounds, stopping after the first round with a winner.
    for (int tried = 0; chosen < 0 && tried < settings.extraSingles; tried += kSinglesRound) {
        Jobs more;
        for (int i = 0; i < std::min(kSinglesRound, settings.extraSingles - tried); ++i)
            more.push_back({sampler.Next(parts, kFirstWaitMin, kFirstWaitMax)});
        std::vector<SwipeRun> moreRuns = evaluate(more);
        jobs.insert(jobs.end(), more.begin(), more.end());
        runs.insert(runs.end(), moreRuns.begin(), moreRuns.end());
        chosen = BestWin(runs);
        say(std::string(chosen >= 0 ? "a" : "no") + " winner in " + std::to_string(tried + int(more.size())) +
            " more single swipes");
    }
    for (int depth = 2; chosen < 0 && depth <= settings.maxSwipes; ++depth) {
        std::vector<int> from = Branches(runs, depth - 1, settings.branches);
        if (from.empty()) break;
        Jobs next;
        for (int b : from)
            for (int i = 0; i < settings.followUps; ++i) {
                std::vector<SwipePlan> plans = jobs[std::size_t(b)];
                plans.push_back(sampler.Next(parts, kNextWaitMin, kNextWaitMax));
                next.push_back(std::move(plans));
            }
        jobs = std::move(next);
        runs = evaluate(jobs);
        chosen = BestWin(runs);
        say(std::string(chosen >= 0 ? "a" : "no") + " winner with " + std::to_string(depth) + " swipes from " +
            std::to_string(from.size()) + " rested states");
    }
    if (chosen >= 0) {
        solution.plans = jobs[std::size_t(chosen)];
        // The winner again, played to the frame a replay run stops at, for its result line.
        solution.run = DecodeRun(pool.Run(1, [&](int) {
            return EncodeRun(PlaySwipes(session, ready, solution.plans, true));
        })[0]);
        solution.solved = solution.run.won;
        solution.swipes = solution.run.swipesPlayed;
        // Only later: earlier, the camera's introduction may still drop the touch.
        Jobs later;
        for (int delay : kTimingDelays) {
            later.push_back(solution.plans);
            later.back()[0].wait += delay;
        }
        for (const SwipeRun& r : evaluate(later)) {
            solution.laterTries += 1;
            solution.laterWins += r.won ? 1 : 0;
        }
    }
    solution.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return solution;
}

}  // namespace solve
