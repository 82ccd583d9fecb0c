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
/// A uniformly random entry of `coins` (repeated entries weigh more); 0 when empty.
int PickCoins(const std::vector<int>& coins);

}  // namespace FortunaDeal
}  // namespace Tavro::Engine
