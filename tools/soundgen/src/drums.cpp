// Drum recipes.
#include "drums.h"

#include <cmath>

#include "envelopes.h"
#include "filters.h"
#include "oscillators.h"

namespace soundgen {

// Each drum passes generate a per-sample lambda that multiplies a tone or filtered noise by
// envelopes, velocity and a closing endFade. The lengths are fixed, so the requested duration has
// no effect, and only woodClick uses the pitch. Phases, noise and filters live outside the lambda
// and carry state between samples, so the samples must be computed once each and in time order.
Signal toyKick(double, double, float velocity, std::uint64_t) {
    Phase body;
    return generate(0.32, [&](double t) {
        const double f = 48.0 + 110.0 * std::exp(-t / 0.035);
        const float tone = sine(body.advance(f)) * attackDecay(t, 0.002, 0.11);
        return velocity * 0.9f * tone * endFade(t, 0.32, 0.05);
    });
}

Signal softClap(double, double, float velocity, std::uint64_t seed) {
    Noise noise(seed);
    Svf filter;
    return generate(0.25, [&](double t) {
        float env = 0.0f;
        for (int burst = 0; burst < 3; ++burst) env += 0.5f * attackDecay(t - burst * 0.011, 0.001, 0.006);
        // This longer tail starts together with the third burst at 22 ms. attackDecay returns zero
        // for negative time, so neither is heard earlier.
        env += attackDecay(t - 0.022, 0.001, 0.06);
        const float body = filter.bandpass(noise.white(), 1500.0, 1.4);
        return velocity * 0.8f * env * body * endFade(t, 0.25, 0.03);
    });
}

Signal shaker(double, double, float velocity, std::uint64_t seed) {
    Noise noise(seed);
    Svf filter;
    return generate(0.09, [&](double t) {
        const float hiss = filter.highpass(noise.white(), 6500.0, 0.8);
        return velocity * 0.5f * hiss * attackDecay(t, 0.006, 0.022) * endFade(t, 0.09, 0.02);
    });
}

Signal woodClick(double hz, double, float velocity, std::uint64_t seed) {
    Phase tone;
    Noise noise(seed);
    Svf filter;
    return generate(0.12, [&](double t) {
        const float knock = sine(tone.advance(hz)) * attackDecay(t, 0.0008, 0.025);
        const float tick = filter.bandpass(noise.white(), hz * 2.2, 2.0) * decay(t, 0.004);
        return velocity * (0.8f * knock + 0.5f * tick) * endFade(t, 0.12, 0.02);
    });
}

}  // namespace soundgen
