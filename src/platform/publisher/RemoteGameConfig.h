// RemoteGameConfig: the record the publisher SDK fills from its remote configuration:
// four JSON texts, each empty when the remote side gives none.
#pragma once

#include <string>

struct RemoteGameConfig {
    std::string RemoteConfigData;
    std::string RemoteShopData;
    std::string OrderOfLevels;
    std::string RemoteSpecialLevels;

    template <class V>
    void visit(V& v) {
        v("RemoteConfigData", RemoteConfigData);
        v("RemoteShopData", RemoteShopData);
        v("OrderOfLevels", OrderOfLevels);
        v("RemoteSpecialLevels", RemoteSpecialLevels);
    }
};
