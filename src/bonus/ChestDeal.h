// ChestDeal: the random rules of the chest room, kept apart from the scene so that the odds
// can be checked alone: which chest holds the best prize and which coin sum each other
// chest holds.
#pragma once

#include <string>
#include <vector>

namespace Tavro::Engine {

enum class ChestType : int { Coins = 0, Item = 1 };

/// What one chest holds. An item chest with an empty `ItemId` holds the gift box's coin gift
/// (nothing locked is left to win).
struct ChestData {
    ChestType Type = ChestType::Coins;
    int Coins = 0;
    std::string ItemId;
};

namespace ChestDeal {

/// The sums a chest draws from when the configured list is empty.
const std::vector<int>& FallbackCoins();
/// A uniformly random entry of `coins` (repeated entries weigh more); an empty list draws
/// from FallbackCoins() with a warning, so an opened chest always pays.
int PickCoins(const std::vector<int>& coins);
/// `chests` prizes: exactly one item chest at a uniformly random place holding `itemId`,
/// every other chest a coin sum of PickCoins(coins). No chests: an empty deal.
std::vector<ChestData> Deal(int chests, const std::vector<int>& coins, const std::string& itemId);

}  // namespace ChestDeal
}  // namespace Tavro::Engine
