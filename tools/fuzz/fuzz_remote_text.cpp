// Fuzzes the parsing of one remote text (chosen when built): any text gives the parsed
// record or the fallback, and a level order that is taken can always be played.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "src/game/levels/LevelsData.h"
#include "src/game/remote/RemoteConfigData.h"
#include "src/game/remote/RemoteParsing.h"
#include "src/game/remote/RemoteShopData.h"
#include "src/game/remote/RemoteSpecialLevelsData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (engine::Log::SetEcho(false), true);
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
#if defined(FUZZ_REMOTE_CONFIG_DATA)
    RemoteParsing::ParseOr(text, RemoteConfigData{}, "RemoteConfigData");
#elif defined(FUZZ_REMOTE_SHOP_DATA)
    RemoteParsing::ParseOr(text, RemoteShopData{}, "RemoteShopData");
#elif defined(FUZZ_REMOTE_SPECIAL_LEVELS)
    RemoteParsing::ParseOr(text, RemoteSpecialLevelsData{}, "RemoteSpecialLevels");
#elif defined(FUZZ_ORDER_OF_LEVELS)
    LevelsData fallback;
    fallback.OrderOfLevels = {{0, 1, 2}};
    LevelsData order = RemoteParsing::ParseLevelsOr(text, fallback, 3);
    if (!order.Problem(3).empty()) std::abort();
    for (const LevelEvent& e : order.OrderOfEvents) {
        e.Mechanic();
        e.Location();
    }
#endif
    return 0;
}
