// forkfall: fling the sausage onto the fork.
#include <malloc.h>

#include <CLI/CLI.hpp>

#include "src/core/GameApp.h"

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
    return RunGame(options, game);
}
