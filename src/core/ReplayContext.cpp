#include "src/core/ReplayContext.h"

#include "src/core/Debug.h"

engine::ReplayHeader MakeReplayHeader(const engine::AppOptions& app, const GameOptions& game, int level) {
    engine::ReplayHeader h;
    h.seed = app.seed;
    h.width = app.width;
    h.height = app.height;
    h.context["level"] = std::int64_t{level};
    h.context["ads"] = game.ads.empty() ? std::string("player") : game.ads;
    h.context["lang"] = game.lang;
    return h;
}

namespace {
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
        Take("ads", game.ads, none, explicitOptions, "advert mode (none: a replay without a header)");
        return;
    }
    const engine::ReplayHeader& h = *replay.header;
    Take("seed", app.seed, h.seed, explicitOptions, "seed " + std::to_string(h.seed));
    Take("width", app.width, h.width, explicitOptions, "width " + std::to_string(h.width));
    Take("height", app.height, h.height, explicitOptions, "height " + std::to_string(h.height));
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
