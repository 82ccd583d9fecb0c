// Whole-buffer effect implementations.
#include "effects.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

// These effects rework a whole buffer in place, except softClip, which maps one sample, and
// makeSeamlessLoop, which returns a new buffer. addEcho and cutWithFade can change the length, so
// anything derived from the size must be taken afterwards. cutWithFade relies on fadeEdges for its
// ending. A fade of zero samples skips its loop and so never divides by zero.
void fadeEdges(Signal& signal, double fadeInSeconds, double fadeOutSeconds) {
    const std::size_t n = signal.size();
    const std::size_t in = std::min(n, toSamples(fadeInSeconds));
    const std::size_t out = std::min(n, toSamples(fadeOutSeconds));
    for (std::size_t i = 0; i < in; ++i) {
        signal[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / in));
    }
    // Counted from the end: the last sample gets 0, the first sample of the fade almost 1.
    for (std::size_t i = 0; i < out; ++i) {
        signal[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / out));
    }
}

float softClip(float x) {
    return std::tanh(x);
}

void addEcho(Signal& signal, double delaySeconds, float feedback, float wet, double tailSeconds) {
    // At least one sample, because the delay is also the modulus for the ring buffer index.
    const std::size_t delay = std::max<std::size_t>(1, toSamples(delaySeconds));
    const std::size_t dryLength = signal.size();
    signal.resize(dryLength + toSamples(tailSeconds), 0.0f);
    Signal line(delay, 0.0f);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const float dry = i < dryLength ? signal[i] : 0.0f;
        // Read before the slot is overwritten: it still holds what was stored one delay ago. The
        // first echo is therefore scaled by wet, the second by wet * feedback.
        const float delayed = line[i % delay];
        line[i % delay] = dry + delayed * feedback;
        signal[i] = dry + delayed * wet;
    }
}

Signal makeSeamlessLoop(const Signal& signal, std::size_t loopLength, std::size_t crossfade) {
    Signal out(signal.begin(), signal.begin() + static_cast<std::ptrdiff_t>(loopLength));
    for (std::size_t i = 0; i < crossfade; ++i) {
        const double u = static_cast<double>(i) / crossfade;
        const float in = static_cast<float>(std::sin(0.5 * kPi * u));
        const float away = static_cast<float>(std::cos(0.5 * kPi * u));
        // At i = 0 the weights are 0 and 1, so out[0] is signal[loopLength], the sample that
        // originally followed the last one of the loop.
        out[i] = signal[i] * in + signal[loopLength + i] * away;
    }
    return out;
}

void cutWithFade(Signal& signal, double seconds, double fadeSeconds) {
    if (signal.size() > toSamples(seconds)) signal.resize(toSamples(seconds));
    fadeEdges(signal, 0.0, fadeSeconds);
}

void removeDc(Signal& signal) {
    if (signal.empty()) return;
    double sum = 0.0;
    for (float s : signal) sum += s;
    const float mean = static_cast<float>(sum / static_cast<double>(signal.size()));
    for (float& s : signal) s -= mean;
}

}  // namespace soundgen
