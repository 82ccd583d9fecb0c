// Counters: checked arithmetic for the stored counters (coins, keys, the level number and
// any running total that ends up in one). Every value saturates at 0 and at MAX, so no sum,
// payout or multiplier can overflow an int or make a balance negative. Whoever adds to a
// stored counter goes through here.
#pragma once

#include <algorithm>
#include <cstdint>

namespace Counters {

/// The largest value a stored counter holds: 999,999,999 (nine digits, shown in full by
/// every counter on screen, far below the int range).
inline constexpr int MAX = 999'999'999;

/// `value` brought into 0..MAX.
constexpr int Clamp(std::int64_t value) {
    return int(std::clamp<std::int64_t>(value, 0, MAX));
}

/// `value` + `amount`, saturated at 0 and MAX (a negative amount subtracts).
constexpr int Add(int value, std::int64_t amount) {
    // Both sides are clamped first, so the 64-bit sum itself can never overflow.
    return Clamp(std::int64_t(Clamp(value)) + std::clamp<std::int64_t>(amount, -std::int64_t(MAX), MAX));
}

/// `value` × `factor`, saturated at 0 and MAX.
constexpr int Multiply(int value, std::int64_t factor) {
    return Clamp(std::int64_t(Clamp(value)) * std::clamp<std::int64_t>(factor, -std::int64_t(MAX), MAX));
}

}  // namespace Counters
