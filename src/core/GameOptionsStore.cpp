/*
 * Keeps one process-wide copy of the options, built with defaults on first use.
 */
#include "src/core/GameOptionsStore.h"

namespace {
GameOptions& Current() {
    static GameOptions options;
    return options;
}
}  // namespace

const GameOptions& GameOptionsStore::Get() { return Current(); }
void GameOptionsStore::Set(const GameOptions& options) { Current() = options; }
