// Deterministic random numbers (SplitMix64). Every sound takes a fixed seed so that two runs of
// the generator write byte-identical files.
#pragma once

#include <cstdint>

namespace soundgen {

/// Small, fast, seedable generator; the same seed always gives the same sequence.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

    /// Next raw 64-bit value.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// Uniform in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    /// Uniform in [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    /// Uniform in [-1, 1).
    double bipolar() { return range(-1.0, 1.0); }

private:
    std::uint64_t state_;
};

}  // namespace soundgen
