// Level measurement: sample peak, RMS and K-weighted loudness (the ITU BS.1770 method: 400 ms
// blocks, absolute and relative gates). Momentary maximum is used for short effects, where the
// gated integrated value means little.
#pragma once

#include <vector>

#include "signal.h"

namespace soundgen {

/// Levels of one sound.
struct Levels {
    double seconds = 0.0;
    double peakDb = -120.0;
    double rmsDb = -120.0;
    double integratedLufs = -120.0;
    double momentaryMaxLufs = -120.0;
};

/// Measures channels of equal length together.
Levels measure(const std::vector<const Signal*>& channels);

/// Converts a linear amplitude to decibels (floored at -120 dB).
double toDb(double amplitude);

}  // namespace soundgen
