// Buffer helpers: sample counts, mixing and gain.
#include "signal.h"

#include <cmath>

namespace soundgen {

std::size_t toSamples(double seconds) {
    // Casting a negative count to an unsigned type would give a huge size, so such times become 0.
    if (seconds <= 0.0) return 0;
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

// src must not be the same buffer as dst: growing dst would then lengthen src during the loop.
void mixAt(Signal& dst, const Signal& src, std::size_t offset, float gain) {
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[offset + i] += src[i] * gain;
}

void mixAtTime(Signal& dst, const Signal& src, double seconds, float gain) {
    mixAt(dst, src, toSamples(seconds), gain);
}

// The length comes from the left channel, so the right one must be at least as long.
Signal toMono(const Stereo& stereo) {
    Signal out(stereo.size());
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = 0.5f * (stereo.left[i] + stereo.right[i]);
    return out;
}

void applyGain(Signal& signal, float gain) {
    for (float& s : signal) s *= gain;
}

}  // namespace soundgen
