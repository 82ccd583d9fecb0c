// FortunaDeal: the random rules of the fortune wheel, kept apart from the scene so that
// the odds can be checked alone: which segment holds a gift and which a coin sum, and
// which sum a coin segment shows.
#pragma once

#include <vector>

namespace Tavro::Engine {

enum class FortuneKind : int { Coins = 0, Gift = 1 };

namespace FortunaDeal {

/// `gifts` gifts then coins up to `count` entries, shuffled 1 to 4 times (extra gifts beyond
/// `count` are dropped).
std::vector<FortuneKind> Kinds(int count, int gifts);
/// A uniformly random entry of `coins` (repeated entries weigh more); an empty list logs a
/// warning and draws from the default sums, so a coin segment always pays something.
int PickCoins(const std::vector<int>& coins);
/// The default coin sums (75, 75, 150, 150, 225).
const std::vector<int>& FallbackCoins();
/// The gifts a deal holds: `gifts`, but at least one while the free first spin (which
/// always wins a gift) is still to come; a remote 0 would leave it nothing to aim at.
int GiftsToDeal(int gifts, bool freeSpinDue);

}  // namespace FortunaDeal
}  // namespace Tavro::Engine
