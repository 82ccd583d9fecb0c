/*
 * Turns planned swipes into timed pointer events, plays them on a session and reports how the run
 * ended. For each swipe, PlaySwipes waits for its frame, reads where the body part is at that
 * moment, queues the whole stroke, and steps until the sausage rests or the run is over. The frame
 * where it rests is the starting point for the next swipe's wait. EncodeRun and DecodeRun carry
 * the outcome between processes as lines of text and must agree on their order.
 */
#include "src/tools/solve/SwipePlay.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/input/Input.h"
#include "src/tools/solve/LevelSession.h"

namespace solve {

namespace {

constexpr float kPi = 3.14159265358979f;
// A finger stays a little inside the screen's edge.
constexpr float kEdge = 0.01f;

bool OnScreen(engine::Vec2 p) {
    return p.x >= kEdge && p.x <= 1 - kEdge && p.y >= kEdge && p.y <= 1 - kEdge;
}

// A finger slows down towards the end of its stroke.
float EaseOut(float t) {
    return 1 - (1 - t) * (1 - t);
}

}  // namespace

SwipeRun PlaySwipes(LevelSession& s, std::int64_t readyFrame, const std::vector<SwipePlan>& plans, bool toStop,
                    const PlayLimits& limits) {
    SwipeRun run;
    bool stopped = false;
    auto over = [&] { return stopped || !s.Outcome().empty() || s.SausageDead(); };
    auto step = [&] {
        // Step is called once more after the outcome appears, so only the first frame showing a
        // victory is kept as winFrame.
        stopped = !s.Step();
        if (run.winFrame < 0 && s.Outcome() == "victory") run.winFrame = s.frame();
    };
    auto queue = [&](std::int64_t frame, engine::PointerEvent::Kind kind, engine::Vec2 at) {
        engine::ReplayEvent e{frame, {kind, 0, at}};
        s.Queue(e);
        // Recorded after the same trip through text that the session applies, so run.events holds
        // the numbers that were played.
        for (const engine::ReplayEvent& parsed : engine::Replay::Parse(engine::Replay::Format(e)))
            run.events.push_back(parsed);
    };

    std::int64_t anchor = readyFrame;
    // Width over height, 0.5625 for 540 by 960. It converts a vertical length in screen widths to
    // a fraction of the height: 0.2 straight up becomes 0.1125, which is 108 pixels, the same as
    // 0.2 of the width.
    const float aspect = float(engine::Screen::width()) / float(std::max(1, engine::Screen::height()));
    for (const SwipePlan& plan : plans) {
        // Never earlier than the next frame, as the current one has already run. With readyFrame
        // 200 and a wait of 30, down is 230 and stepping halts at 229, so the part's position is
        // read just before the touch.
        std::int64_t down = std::max(anchor + plan.wait, s.frame() + 1);
        while (!over() && s.frame() < down - 1) step();
        if (over()) break;
        std::vector<engine::Vec2> parts = s.PartsOnScreen();
        // The plan cannot be played; earlier swipes of the sequence stay counted and their events
        // recorded.
        if (plan.part < 0 || plan.part >= int(parts.size())) {
            run.plausible = false;
            break;
        }
        engine::Vec2 from = parts[std::size_t(plan.part)];
        float radians = plan.degrees * kPi / 180;
        // Lengths are in screen widths on both axes.
        engine::Vec2 to = from + engine::Vec2(std::cos(radians), std::sin(radians) * aspect) * plan.length;
        if (!OnScreen(from) || !OnScreen(to)) {
            run.plausible = false;
            break;
        }
        using K = engine::PointerEvent::Kind;
        // With at least one move, the division below is defined and the finger reaches its end
        // point before lifting.
        int moves = std::max(1, plan.moves);
        queue(down, K::Down, from);
        for (int i = 1; i <= moves; ++i) queue(down + i, K::Move, from + (to - from) * EaseOut(float(i) / float(moves)));
        // For down 230 and 6 moves, the moves fall on 231 to 236 and the lift on 237.
        std::int64_t up = down + moves + 1;
        queue(up, K::Up, to);
        ++run.swipesPlayed;
        while (!over() && s.frame() < up) step();

        // Until the sausage rests (or lands on the fork and wins).
        std::int64_t settleEnd = s.frame() + limits.settleFrames;
        // Two limits: without a pending win the wait ends at settleEnd, while a pending win may
        // use the extra outcomeFrames, 420 + 900 = 1320 frames by default.
        std::int64_t cap = settleEnd + limits.outcomeFrames;
        int still = 0;
        while (!over() && s.frame() < cap) {
            bool onFork = s.WinPending();  // a challenge won is as good as the fork: play on to the outcome
            if (!onFork && (still >= limits.restFrames || s.frame() >= settleEnd)) break;
            step();
            // Rest needs restFrames slow frames in a row; one fast frame starts the count again,
            // so the still top of a jump does not pass for rest.
            still = (!s.WinPending() && s.MaxPartSpeed() < limits.restSpeed) ? still + 1 : 0;
        }
        anchor = s.frame();
    }
    // Taken before any playing on to the stop, so the verdict and distance describe the moment the
    // swipes ended.
    run.won = s.Outcome() == "victory";
    run.dead = !run.won && (s.SausageDead() || s.Outcome() == "defeat");
    run.restDistance = s.DistanceToFork();
    if (toStop) {
        // The count is a backstop in case Step never reports the stop.
        for (int i = 0; i < 100000 && !stopped; ++i) step();
        run.resultLine = s.ResultLine();
    }
    run.endFrame = s.frame();
    return run;
}

std::string EncodeRun(const SwipeRun& run) {
    char line[256];
    // Nine significant digits bring a float back unchanged.
    std::snprintf(line, sizeof line, "run %d %d %d %" PRId64 " %" PRId64 " %d %.9g\n", int(run.plausible),
                  int(run.won), int(run.dead), run.winFrame, run.endFrame, run.swipesPlayed,
                  double(run.restDistance));
    std::string text = line;
    // Written even when empty, because DecodeRun expects the second line to be the result and the
    // events to follow it.
    text += run.resultLine + "\n";
    for (const engine::ReplayEvent& e : run.events) text += engine::Replay::Format(e) + "\n";
    return text;
}

SwipeRun DecodeRun(const std::string& text) {
    SwipeRun run;
    run.plausible = false;  // a lost worker counts as nothing played
    std::istringstream in(text);
    std::string first, result;
    if (!std::getline(in, first) || !std::getline(in, result)) return run;
    int plausible = 0, won = 0, dead = 0;
    long long winFrame = -1, endFrame = 0;
    double distance = 1e9;
    // All seven fields must be read; otherwise the run stays implausible and not won, and the
    // solver passes over it.
    if (std::sscanf(first.c_str(), "run %d %d %d %lld %lld %d %lf", &plausible, &won, &dead, &winFrame, &endFrame,
                    &run.swipesPlayed, &distance) != 7)
        return run;
    run.plausible = plausible != 0;
    run.won = won != 0;
    run.dead = dead != 0;
    run.winFrame = winFrame;
    run.endFrame = endFrame;
    run.restDistance = float(distance);
    run.resultLine = result;
    std::ostringstream rest;
    // Takes everything after the two header lines; with no events left, the text is simply empty.
    rest << in.rdbuf();
    run.events = engine::Replay::Parse(rest.str());
    return run;
}

std::string Describe(const SwipePlan& plan) {
    char text[160];
    std::snprintf(text, sizeof text, "part %d, %.0f deg, %.2f wide, %d moves, wait %d", plan.part,
                  double(plan.degrees), double(plan.length), plan.moves, plan.wait);
    return text;
}

}  // namespace solve
