// Tavro::Remote::RemoteConfig: the remote-config asset: the values of the three remote
// records used until (and unless) the remote configuration supplies its own. The remote
// service replaces these records at start-up.
#pragma once

#include "engine/data/FieldsFwd.h"
#include "src/core/config/Config.h"
#include "src/game/remote/RemoteConfigData.h"
#include "src/game/remote/RemoteShopData.h"
#include "src/game/remote/RemoteSpecialLevelsData.h"

namespace Tavro::Remote {

struct RemoteConfig : Config {
    RemoteConfigData Data;
    RemoteShopData ShopData;
    RemoteSpecialLevelsData SpecialLevelsData;

    template <class V>
    void visit(V& v) {
        v("Data", Data);
        v("ShopData", ShopData);
        v("SpecialLevelsData", SpecialLevelsData);
    }
    void fields(engine::Fields& f);
};

}  // namespace Tavro::Remote
