// The game options of this run, for the services that read them (remote texts folder,
// advert mode).
#pragma once

#include "src/core/GameOptions.h"

class GameOptionsStore {
public:
    static const GameOptions& Get();
    static void Set(const GameOptions& options);
};
