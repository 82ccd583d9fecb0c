// FortunaDeal: the wheel's deal and coin draw on the engine's random source.
#include "src/bonus/FortunaDeal.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Random.h"
#include "src/core/Debug.h"

namespace Tavro::Engine::FortunaDeal {

std::vector<FortuneKind> Kinds(int count, int gifts) {
    std::vector<FortuneKind> kinds;
    // Negative counts become 0 first, because clamp needs its upper bound to be at least 0. With a
    // count of 8, 10 gifts are cut to 8 and -1 becomes 0.
    const int n = std::max(count, 0);
    const int g = std::clamp(gifts, 0, n);
    kinds.assign(std::size_t(g), FortuneKind::Gift);
    kinds.resize(std::size_t(n), FortuneKind::Coins);
    const int shuffles = engine::Random::Range(1, 5);
    // Each pass is a Fisher-Yates walk from the end. Range leaves out its upper bound, so the
    // index drawn stays within 0 to i - 1, and a list of 0 or 1 entries is left alone.
    for (int s = 0; s < shuffles; ++s)
        for (int i = n; i >= 2; --i)
            std::swap(kinds[std::size_t(engine::Random::Range(0, i))], kinds[std::size_t(i - 1)]);
    return kinds;
}

const std::vector<int>& FallbackCoins() {
    static const std::vector<int> coins{75, 75, 150, 150, 225};
    return coins;
}

int PickCoins(const std::vector<int>& coins) {
    const std::vector<int>* from = &coins;
    if (coins.empty()) {
        Debug::LogWarning("Fortune wheel: no coin sums configured (FortunaCoins is empty); the default sums are used");
        from = &FallbackCoins();
    }
    return (*from)[std::size_t(engine::Random::Range(0, int(from->size())))];
}

int GiftsToDeal(int gifts, bool freeSpinDue) {
    // A gift count below 1 is raised only while the free spin is due; otherwise 0 or a negative
    // value passes through unchanged.
    if (gifts >= 1 || !freeSpinDue) return gifts;
    Debug::LogWarning("Fortune wheel: FortunaGifts is " + std::to_string(gifts) +
                      " but the free first spin wins a gift; one gift is dealt");
    return 1;
}

}  // namespace Tavro::Engine::FortunaDeal
