// The context a replay carries in its header: the level it was recorded on, the advert
// outcome, the seed, the language and the window size. Recording writes it; playing a
// replay applies it, unless the command line set an option explicitly.
#pragma once

#include <set>
#include <string>

#include "engine/app/AppOptions.h"
#include "engine/input/Replay.h"
#include "src/core/GameOptions.h"

/// Names of the options given explicitly on the command line ("level", "ads", "lang",
/// "seed", "width", "height"); those win over a replay's header.
using ExplicitOptions = std::set<std::string>;

/// The header to write at the start of a recording of this run (`level`: the saved level
/// number the run starts on).
engine::ReplayHeader MakeReplayHeader(const engine::AppOptions& app, const GameOptions& game, int level);

/// Applies a replay's header to the options (or, for a replay without a header, the
/// context old replays were recorded in: no adverts). Logs every header value that an
/// explicit option overrides.
void ApplyReplayHeader(const engine::ReplayFile& replay, engine::AppOptions& app, GameOptions& game,
                       const ExplicitOptions& explicitOptions);

/// The replay `--solve` plays: the solution of the level the saved level number selects
/// (`--level` if given, else the save in the data folder; `game.level` is set to it). Empty,
/// with the reason in `why`, when that level has no solution in the folder.
std::string SolutionToPlay(const engine::AppOptions& app, GameOptions& game, std::string& why);

/// Reads the replay of `app.replayFile` and applies its header to the options. False, with
/// the reason in `why`, when the replay cannot be played (unreadable, a broken line, a
/// newer format): the run must not start.
bool PrepareReplay(engine::AppOptions& app, GameOptions& game, const ExplicitOptions& explicitOptions,
                   std::string& why);
