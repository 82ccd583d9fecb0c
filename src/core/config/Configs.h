// Configs: the four shared configuration assets, each loaded on its first read.
//   Configs::Game.Get().LoopLevelsAfter
#pragma once

#include "src/core/config/ConfigContainer.h"
#include "src/core/config/GameSettings.h"
#include "src/core/config/RemoteConfig.h"
#include "src/core/config/ShopConfig.h"
#include "src/core/config/UISettings.h"

class Configs {
public:
    static inline ConfigContainer<GameSettings> Game{"GameSettings"};
    static inline ConfigContainer<ShopConfig> Shop{"ShopConfig"};
    static inline ConfigContainer<Tavro::Remote::RemoteConfig> Remote{"RemoteConfig"};
    static inline ConfigContainer<UISettings> UI{"UIConfig"};
};
