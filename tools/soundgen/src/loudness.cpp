// Level measurement implementation.
#include "loudness.h"

#include <algorithm>
#include <cmath>

#include "filters.h"

namespace soundgen {

namespace {

// Peak and RMS come from the raw samples, while loudness comes from filtered, squared samples
// gathered into overlapping blocks. The loudest block gives the momentary maximum, and two gating
// passes over the same blocks give the integrated value. Block values stay in linear power until
// the end, because decibels cannot be averaged directly. The first channel sets the length, so the
// others must be at least as long.
double blockLoudness(double meanSquareSum) {
    return -0.691 + 10.0 * std::log10(std::max(meanSquareSum, 1e-12));
}

}  // namespace

double toDb(double amplitude) {
    return amplitude <= 1e-6 ? -120.0 : 20.0 * std::log10(amplitude);
}

Levels measure(const std::vector<const Signal*>& channels) {
    Levels levels;
    if (channels.empty() || channels[0]->empty()) return levels;
    const std::size_t n = channels[0]->size();
    levels.seconds = toSeconds(n);

    double peak = 0.0;
    double squares = 0.0;
    std::vector<std::vector<double>> weighted;
    for (const Signal* c : channels) {
        // Created anew for each channel, since the filters remember past samples and would
        // otherwise leak one channel into the next.
        Biquad shelf = Biquad::highShelf(1500.0, 4.0, 1.0 / std::sqrt(2.0));
        Biquad highPass = Biquad::highPass(38.0, 0.5);
        std::vector<double> w(n);
        for (std::size_t i = 0; i < n; ++i) {
            const double x = (*c)[i];
            peak = std::max(peak, std::fabs(x));
            squares += x * x;
            const double k = highPass.process(shelf.process(x));
            w[i] = k * k;
        }
        weighted.push_back(std::move(w));
    }
    levels.peakDb = toDb(peak);
    // RMS averages over the channels whereas block loudness adds them up, so duplicating a mono
    // signal into a second channel leaves RMS unchanged but raises loudness by about 3 dB.
    levels.rmsDb = toDb(std::sqrt(squares / static_cast<double>(n * channels.size())));

    // 400 ms blocks every 100 ms; a sound shorter than one block counts as one block of its length
    // padded with silence, which is how a player hears a short effect against quiet.
    const std::size_t block = toSamples(0.4);
    const std::size_t hop = toSamples(0.1);
    std::vector<double> blocks;
    // The first block runs even when the sound is shorter than a block. One second of sound gives
    // seven blocks, starting at 0 to 0.6 s.
    for (std::size_t start = 0; start == 0 || start + block <= n; start += hop) {
        double sum = 0.0;
        for (const auto& w : weighted) {
            double s = 0.0;
            for (std::size_t i = start; i < std::min(n, start + block); ++i) s += w[i];
            // Dividing by the full block length supplies the silent padding: a steady 100 ms sound
            // reads about 6 dB lower than one filling the block.
            sum += s / static_cast<double>(block);
        }
        blocks.push_back(sum);
        if (start + block >= n) break;
    }
    double maxBlock = 0.0;
    for (double b : blocks) maxBlock = std::max(maxBlock, b);
    levels.momentaryMaxLufs = blockLoudness(maxBlock);

    auto gatedMean = [&](double thresholdLufs) {
        double sum = 0.0;
        int count = 0;
        for (double b : blocks) {
            if (blockLoudness(b) > thresholdLufs) {
                sum += b;
                ++count;
            }
        }
        // Zero signals that no block passed the gate.
        return count == 0 ? 0.0 : sum / count;
    };
    const double absolute = gatedMean(-70.0);
    if (absolute > 0.0) {
        // The second gate is relative to the first result: with a mean of -20, only blocks above
        // -30 count. If nothing passes the absolute gate, integratedLufs keeps its initial value.
        const double relative = gatedMean(blockLoudness(absolute) - 10.0);
        levels.integratedLufs = blockLoudness(relative > 0.0 ? relative : absolute);
    }
    return levels;
}

}  // namespace soundgen
