// ChestDeal: the chest room's deal and coin draw on the engine's random source.
#include "src/bonus/ChestDeal.h"

#include "engine/core/Random.h"
#include "src/core/Debug.h"

namespace Tavro::Engine::ChestDeal {

const std::vector<int>& FallbackCoins() {
    // Built on the first call and kept for the whole run, so the returned reference and the
    // pointer PickCoins takes to it stay valid.
    static const std::vector<int> coins{10, 25, 50, 75};
    return coins;
}

int PickCoins(const std::vector<int>& coins) {
    const std::vector<int>* from = &coins;
    if (coins.empty()) {
        Debug::LogWarning("Chest room: no coin sums configured (ChestCoins is empty); the default sums are used");
        from = &FallbackCoins();
    }
    // The upper bound of Range is not drawn, so the index stays inside the list: the four default
    // sums give 0 to 3, that is 10, 25, 50 or 75.
    return (*from)[std::size_t(engine::Random::Range(0, int(from->size())))];
}

std::vector<ChestData> Deal(int chests, const std::vector<int>& coins, const std::string& itemId) {
    std::vector<ChestData> deal;
    if (chests <= 0) return deal;
    // The item's place is drawn before the coin sums. With 9 chests it is 0 to 8 and the other
    // eight draw separately, so two chests may hold the same sum.
    const int item = engine::Random::Range(0, chests);
    deal.resize(std::size_t(chests));
    for (int i = 0; i < chests; ++i) {
        ChestData& d = deal[std::size_t(i)];
        if (i == item) {
            d.Type = ChestType::Item;
            d.ItemId = itemId;
        } else {
            d.Type = ChestType::Coins;
            d.Coins = PickCoins(coins);
        }
    }
    return deal;
}

}  // namespace Tavro::Engine::ChestDeal
