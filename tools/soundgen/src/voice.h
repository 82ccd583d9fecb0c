// A tiny formant singer for the sausage's faces: a buzzy source shaped by three vowel formant
// filters, with pitch, vowel and loudness each following a curve. It makes vocal-like glides
// ("aww", "wee") without any words.
#pragma once

#include <cstdint>
#include <string>

#include "envelopes.h"
#include "signal.h"

namespace soundgen {

/// One sung gesture.
struct VoiceLine {
    double seconds;       ///< total length
    Curve pitchHz;        ///< fundamental over time
    Curve vowelPosition;  ///< 0 = first letter of `vowels`, 1 = second, fractional values morph
    Curve loudness;       ///< amplitude envelope 0..1
    std::string vowels;   ///< letters from "aeiou"
    double formantScale;  ///< above 1 sounds smaller and cuter
};

/// Renders a voice line.
Signal sing(const VoiceLine& line, std::uint64_t seed);

}  // namespace soundgen
