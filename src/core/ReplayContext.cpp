/*
 * Writes the run's settings into a replay header and merges such a header back into the options
 * for playback. PrepareReplay reads the file and passes it to ApplyReplayHeader, which changes the
 * options field by field through Take. SolutionToPlay instead finds which replay file belongs to a
 * level. These functions change the options in place, so they have to run before the game starts
 * with them.
 */
#include "src/core/ReplayContext.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Paths.h"
#include "engine/data/Assets.h"
#include "src/core/config/Configs.h"
#include "src/game/levels/LevelMapping.h"
#include "src/game/levels/LevelsService.h"
#include "src/core/Debug.h"
#include "src/core/storage/Storage.h"
#include "src/game/levels/LevelSolutions.h"
#include "src/platform/device/SystemLanguage.h"

engine::ReplayHeader MakeReplayHeader(const engine::AppOptions& app, const GameOptions& game, int level) {
    engine::ReplayHeader h;
    h.seed = app.seed;
    h.width = app.width;
    h.height = app.height;
    h.context["level"] = std::int64_t{level};
    // An empty mode is written as "player"; ApplyReplayHeader turns that word back into an empty
    // string.
    h.context["ads"] = game.ads.empty() ? std::string("player") : game.ads;
    // The language the run shows, so that a replay played elsewhere lays its texts out alike.
    std::string lang = game.lang.empty() ? SystemLanguage::Locale() : game.lang;
    h.context["lang"] = lang.empty() ? std::string("en") : lang;
    return h;
}

namespace {
// Overwrites the option with the recorded value unless its name is in explicitOptions. The
// override is logged only when the two values differ.
template <typename T>
void Take(const char* name, T& option, const T& recorded, const ExplicitOptions& explicitOptions,
          const std::string& shown) {
    if (explicitOptions.count(name)) {
        if (option != recorded)
            Debug::Log(std::string("Replay: the command line's --") + name + " overrides the recorded " + shown);
        return;
    }
    option = recorded;
}
}  // namespace

void ApplyReplayHeader(const engine::ReplayFile& replay, engine::AppOptions& app, GameOptions& game,
                       const ExplicitOptions& explicitOptions) {
    if (!replay.header) {
        // Replays from before headers were all recorded with the adverts switched off.
        std::string none = "never";
        // Passed as a std::string because Take needs the option and the recorded value to have the
        // same type.
        Take("ads", game.ads, none, explicitOptions, "advert mode (none: a replay without a header)");
        return;
    }
    const engine::ReplayHeader& h = *replay.header;
    Take("seed", app.seed, h.seed, explicitOptions, "seed " + std::to_string(h.seed));
    Take("width", app.width, h.width, explicitOptions, "width " + std::to_string(h.width));
    Take("height", app.height, h.height, explicitOptions, "height " + std::to_string(h.height));
    // A header with no level, or one below 1, leaves game.level alone.
    if (auto level = h.Int("level"); level && *level >= 1) {
        int recorded = int(*level);
        Take("level", game.level, recorded, explicitOptions, "level " + std::to_string(recorded));
    }
    if (auto ads = h.Str("ads")) {
        std::string recorded = *ads == "player" ? std::string() : *ads;
        Take("ads", game.ads, recorded, explicitOptions, "advert mode '" + *ads + "'");
    }
    if (auto lang = h.Str("lang")) Take("lang", game.lang, *lang, explicitOptions, "language '" + *lang + "'");
}

std::string SolutionToPlay(const engine::AppOptions& app, GameOptions& game, std::string& why) {
    int level = game.level;
    if (level < 1) {
        // The save of the data folder selects the level, as the boot would.
        engine::Paths::SetPersistentDataPath(app.dataDir);
        // The first reset makes the next read use the folder set just above; the second drops that
        // record so the run loads its own.
        Tavro::Storage::Storage::Reset();
        level = std::max(1, Tavro::Storage::Storage::Data().Level);
        Tavro::Storage::Storage::Reset();
    }
    // Stored back so that the run starts on the same level the solution was chosen for.
    game.level = level;
    // The scene that level number plays, through the shipped order of levels (a level past
    // the last one loops back as the game does).
    int scene = level - 1;
    // If the build list is missing or malformed, the exception is logged and scene keeps level -
    // 1, so level 4 looks for the replay of scene 3, numbered 4.
    try {
        engine::Assets::SetRoot(app.assetsDir);
        int scenes = int(engine::Assets::ReadJson("scenes/build.json").at("scenes").size());
        LevelMapping m = LevelMapping::Map(GameManagement::LevelsService::DefaultOrder(scenes), level,
                                           Configs::Game.Get().LoopLevelsAfter);
        if (!m.EmptyOrder) scene = m.SceneIndex;
    } catch (const std::exception& e) {
        Debug::LogWarning(std::string("Solve: the build list was not read, taking the level's own number: ") +
                          e.what());
    }
    // Scenes count from 0 but the replay files from 1.
    std::string path = LevelSolutions::PathFor(game.solutionsDir, scene + 1);
    std::error_code ec;
    // With the error code a failed lookup counts as no file instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) {
        why = "level " + std::to_string(level) + " has no solution replay (" + path + ")";
        return {};
    }
    if (scene + 1 != level)
        Debug::Log("Solve: level " + std::to_string(level) + " plays the scene of level " + std::to_string(scene + 1));
    return path;
}

bool PrepareReplay(engine::AppOptions& app, GameOptions& game, const ExplicitOptions& explicitOptions,
                   std::string& why) {
    std::string error;
    engine::ReplayFile replay = engine::Replay::ReadFile(app.replayFile, &error);
    // Returns before the header is applied, so a failed read leaves the options unchanged.
    if (!error.empty()) {
        why = error;
        return false;
    }
    ApplyReplayHeader(replay, app, game, explicitOptions);
    return true;
}
