// Swipes as a finger makes them, and playing a sequence of them on a level session.
// A swipe is planned relative to the sausage (which body part, which way, how far, how
// many frames the finger moves, when), and turned into pointer events only when its
// moment comes, from where that body part is on the screen then.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/Replay.h"

namespace solve {

class LevelSession;

struct SwipePlan {
    int part = 2;          // body part the finger goes down on
    float degrees = 0;     // direction on the screen, counter-clockwise from right
    float length = 0.2f;   // in screen widths (0.3 is a full-power swipe)
    int moves = 6;         // frames the finger moves before it lifts
    /// Frames to wait: the first swipe after the level is ready, later ones after the
    /// sausage has come to rest following the swipe before.
    int wait = 30;
};

/// How a played sequence ended.
struct SwipeRun {
    bool plausible = true;    // every swipe stayed on the screen
    bool won = false;
    bool dead = false;
    std::int64_t winFrame = -1;   // the frame the victory was reported
    std::int64_t endFrame = 0;
    int swipesPlayed = 0;
    float restDistance = 1e9f;    // from the body centre to the fork where the run ended
    std::string resultLine;       // after playing to the stop, when asked for
    std::vector<engine::ReplayEvent> events;  // what the finger did, in screen fractions
};

struct PlayLimits {
    int settleFrames = 420;     // longest wait for the sausage to come to rest after a swipe
    int restFrames = 15;        // frames under the rest speed that count as at rest
    float restSpeed = 0.6f;     // world units per second
    int outcomeFrames = 900;    // longest wait for the victory once the sausage is on the fork
};

/// Plays `plans` on the session, the first swipe's wait counted from `readyFrame` (the
/// session may already be past it, but not past that swipe's start). With `toStop`, a run
/// goes on to the frame where `--until-outcome` would stop and records the result line.
SwipeRun PlaySwipes(LevelSession& session, std::int64_t readyFrame, const std::vector<SwipePlan>& plans, bool toStop,
                    const PlayLimits& limits = {});

/// A run as one text (for a worker's pipe) and back; a broken text reads as a lost run.
std::string EncodeRun(const SwipeRun& run);
SwipeRun DecodeRun(const std::string& text);

/// "part 2, 35 deg, 0.21 wide, 6 moves, wait 40"
std::string Describe(const SwipePlan& plan);

}  // namespace solve
