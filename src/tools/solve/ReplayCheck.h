// Plays a replay file from the start in a fresh `forkfall` process, the way a user would:
// `forkfall --headless --replay FILE --until-outcome`, from an empty save folder.
#pragma once

#include <string>

namespace solve {

/// The run's result line ("result: victory level=6 frames=..."), or empty when the game
/// could not be run or did not stop within `timeoutSeconds` of wall time.
std::string PlayReplayFromStart(const std::string& replayPath, const std::string& assetsDir,
                                double timeoutSeconds = 120);

}  // namespace solve
