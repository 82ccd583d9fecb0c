// forkfall: fling the sausage onto the fork.
#include <malloc.h>

#include <CLI/CLI.hpp>

#include "src/app/GameApp.h"
#include "src/core/ReplayContext.h"

int main(int argc, char** argv) {
    // glibc's trimming of freed memory doubles the software renderer's frame time.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);

    CLI::App cli{"forkfall: fling the sausage onto the fork"};
    engine::AppOptions options;
    GameOptions game;
    options.AddTo(cli);
    game.AddTo(cli);
    CLI11_PARSE(cli, argc, argv);
    options.ResolveDefaults("forkfall", FORKFALL_ASSETS_DIR);
    if (!options.replayFile.empty()) {
        // A replay plays in the context it was recorded in; explicit options still win.
        ExplicitOptions given;
        for (const char* name : {"level", "ads", "lang", "seed", "width", "height"})
            if (cli.count(std::string("--") + name) > 0) given.insert(name);
        ApplyReplayHeader(engine::Replay::ReadFile(options.replayFile), options, game, given);
    }
    return RunGame(options, game);
}
