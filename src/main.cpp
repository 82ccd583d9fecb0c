// forkfall: fling the sausage onto the fork.
#include <malloc.h>

#include <cstdio>

#include <CLI/CLI.hpp>

#include "src/app/GameApp.h"
#include "src/core/ReplayContext.h"
#include "src/tools/Bench.h"
#include "src/tools/CheckLevels.h"
#include "src/tools/Playthrough.h"
#include "src/tools/SolveCommand.h"

int main(int argc, char** argv) {
    // glibc's trimming of freed memory doubles the software renderer's frame time.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    // Level tools: `forkfall <command> ...`.
    if (argc > 1 && std::string(argv[1]) == "solve") return RunSolveCommand(argc - 1, argv + 1);
    if (argc > 1 && std::string(argv[1]) == "check-levels") return LevelTools::CheckLevelsCommand(argc - 1, argv + 1);
    if (argc > 1 && std::string(argv[1]) == "playthrough") return LevelTools::PlaythroughCommand(argc - 1, argv + 1);
    if (argc > 1 && std::string(argv[1]) == "bench") return LevelTools::BenchCommand(argc - 1, argv + 1);

    CLI::App cli{"forkfall: fling the sausage onto the fork"};
    engine::AppOptions options;
    GameOptions game;
    options.AddTo(cli);
    game.AddTo(cli);
    CLI11_PARSE(cli, argc, argv);
    options.ResolveDefaults("forkfall", FORKFALL_ASSETS_DIR);

    ExplicitOptions given;
    for (const char* name : {"level", "ads", "lang", "seed", "width", "height"})
        if (cli.count(std::string("--") + name) > 0) given.insert(name);
    if (game.solve) {
        if (!options.replayFile.empty()) {
            std::fprintf(stderr, "forkfall: --solve plays a solution replay; it cannot be given with --replay\n");
            return 2;
        }
        std::string why;
        options.replayFile = SolutionToPlay(options, game, why);
        if (options.replayFile.empty()) {
            std::fprintf(stderr, "forkfall: --solve: %s\n", why.c_str());
            return 2;
        }
        given.insert("level");  // the saved level stays what it is; the solution is of that level
    }
    if (!options.replayFile.empty()) {
        // A replay plays in the context it was recorded in; explicit options still win.
        std::string why;
        if (!PrepareReplay(options, game, given, why)) {
            std::fprintf(stderr, "forkfall: cannot play the replay: %s\n", why.c_str());
            return 2;
        }
    }
    return RunGame(options, game);
}
