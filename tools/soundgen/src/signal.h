// Sample buffers and time helpers shared by every part of the generator. Everything is rendered
// as 32-bit float at 44.1 kHz; a Signal is one channel, a Stereo is two of equal length.
#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

/// One channel of samples at kSampleRate.
using Signal = std::vector<float>;

/// Two channels of equal length.
struct Stereo {
    Signal left;
    Signal right;
    /// Number of sample frames.
    std::size_t size() const { return left.size(); }
};

/// Number of samples in the given span of seconds (rounded to nearest).
std::size_t toSamples(double seconds);

/// Time in seconds of a sample index.
inline double toSeconds(std::size_t index) {
    return static_cast<double>(index) / kSampleRate;
}

/// Adds src * gain into dst starting at a sample offset, growing dst as needed.
void mixAt(Signal& dst, const Signal& src, std::size_t offset, float gain = 1.0f);

/// Adds src * gain into dst starting at a time in seconds.
void mixAtTime(Signal& dst, const Signal& src, double seconds, float gain = 1.0f);

/// Average of the two channels.
Signal toMono(const Stereo& stereo);

/// Multiplies every sample by gain.
void applyGain(Signal& signal, float gain);

/// Renders a signal of the given length by calling fn(t) once per sample, in order, so fn may
/// keep oscillator and filter state between calls.
template <class Fn>
Signal generate(double seconds, Fn&& fn) {
    Signal out(toSamples(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(fn(toSeconds(i)));
    return out;
}

}  // namespace soundgen
