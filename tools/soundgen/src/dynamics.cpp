// Peak limiter implementation.
#include "dynamics.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

void limitPeaks(std::vector<Signal*> channels, float ceiling, bool circular) {
    if (channels.empty() || channels[0]->empty()) return;
    const std::size_t n = channels[0]->size();
    const std::size_t look = toSamples(0.005);
    auto at = [&](std::size_t i, std::ptrdiff_t offset) -> std::size_t {
        const std::ptrdiff_t j = static_cast<std::ptrdiff_t>(i) + offset;
        const std::ptrdiff_t size = static_cast<std::ptrdiff_t>(n);
        if (circular) return static_cast<std::size_t>(((j % size) + size) % size);
        return static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(j, 0, size - 1));
    };

    std::vector<float> need(n, 1.0f);
    for (std::size_t i = 0; i < n; ++i) {
        float peak = 0.0f;
        for (Signal* c : channels) peak = std::max(peak, std::fabs((*c)[i]));
        if (peak > ceiling) need[i] = ceiling / peak;
    }
    // The lowest gain needed anywhere in the next `look` samples...
    std::vector<float> ahead(n, 1.0f);
    for (std::size_t i = 0; i < n; ++i) {
        float m = 1.0f;
        for (std::size_t k = 0; k <= look; ++k) m = std::min(m, need[at(i, static_cast<std::ptrdiff_t>(k))]);
        ahead[i] = m;
    }
    // ...averaged over the same window: every value averaged in is at most the need at the peak,
    // so the smoothed gain still reaches it in time, with a smooth ramp instead of a step.
    std::vector<float> smooth(n, 1.0f);
    double sum = 0.0;
    for (std::size_t k = 0; k <= look; ++k) sum += ahead[at(0, -static_cast<std::ptrdiff_t>(k))];
    for (std::size_t i = 0; i < n; ++i) {
        smooth[i] = static_cast<float>(sum / static_cast<double>(look + 1));
        sum += ahead[at(i, 1)] - ahead[at(i, -static_cast<std::ptrdiff_t>(look))];
    }
    // Slow recovery after a peak; two passes around a loop so the start inherits the end's state.
    const float recover = static_cast<float>(1.0 - std::exp(-1.0 / (0.08 * kSampleRate)));
    std::vector<float> gain(n, 1.0f);
    float g = 1.0f;
    const int passes = circular ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t i = 0; i < n; ++i) {
            g = std::min(smooth[i], g + (1.0f - g) * recover);
            gain[i] = g;
        }
    }
    for (Signal* c : channels) {
        for (std::size_t i = 0; i < n; ++i) (*c)[i] *= gain[i];
    }
}

}  // namespace soundgen
