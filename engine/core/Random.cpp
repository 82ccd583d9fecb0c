/*
 * Draws pseudo-random numbers, either from one process-wide state or from the private state of a
 * RandomStream. Both expand a seed into four words with SplitMix and advance them with Next, so
 * equal seeds give equal sequences. The point functions retry until a sample falls inside the
 * shape, so they use a varying number of draws.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
// xoshiro256** seeded through splitmix64: small, fast and the same on every platform.
std::uint64_t g_s[4];
std::uint64_t g_seed = 1;

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t Next(std::uint64_t (&s)[4]) {
    std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

// The span is taken in 64 bits because max - min can exceed an int. With bits 10, min 3 and max 6,
// the span is 3, 10 % 3 is 1 and the result is 4.
int RangeFrom(std::uint64_t bits, int min, int max) {
    if (max <= min) return min;
    std::uint64_t span = std::uint64_t(std::int64_t(max) - std::int64_t(min));
    return int(std::int64_t(min) + std::int64_t(bits % span));
}

// Fills the state during static initialisation; left at all zeros, xoshiro would return only
// zeros.
struct Seeder {
    Seeder() { Random::InitState(1); }
} g_seeder;
}  // namespace

void Random::InitState(std::uint64_t seed) {
    g_seed = seed;
    for (auto& s : g_s) s = SplitMix(seed);
}

std::uint64_t Random::Seed() { return g_seed; }

std::uint64_t Random::NextBits() { return Next(g_s); }

// Keeps 24 bits, which a float holds exactly; dividing by 2^24 - 1 makes 1 reachable.
float Random::value() { return float(NextBits() >> 40) / float((1u << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

// An empty range returns min without a draw, so the sequence does not advance.
int Random::Range(int min, int max) { return max <= min ? min : RangeFrom(NextBits(), min, max); }

RandomStream::RandomStream(std::uint64_t seed) {
    for (auto& s : _s) s = SplitMix(seed);
}

std::uint64_t RandomStream::NextBits() { return Next(_s); }

float RandomStream::Range(float min, float max) {
    return min + (max - min) * (float(NextBits() >> 40) / float((1u << 24) - 1));
}

int RandomStream::Range(int min, int max) { return max <= min ? min : RangeFrom(NextBits(), min, max); }

Vec3 Random::insideUnitSphere() {
    for (;;) {
        Vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1) return p;
    }
}

Vec2 Random::insideUnitCircle() {
    for (;;) {
        Vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1) return p;
    }
}

}  // namespace engine
