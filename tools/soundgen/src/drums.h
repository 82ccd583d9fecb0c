// Soft toy drums for the music: a round kick, a gentle clap, a shaker and a wooden rim click.
// They share the Instrument signature so the sequencer treats them like any other track.
#pragma once

#include <cstdint>

#include "signal.h"

namespace soundgen {

/// Round, short kick; hz is ignored.
Signal toyKick(double hz, double seconds, float velocity, std::uint64_t seed);

/// Soft clap of three quick noise bursts.
Signal softClap(double hz, double seconds, float velocity, std::uint64_t seed);

/// High, short shaker tick.
Signal shaker(double hz, double seconds, float velocity, std::uint64_t seed);

/// Wood-block rim click tuned to hz.
Signal woodClick(double hz, double seconds, float velocity, std::uint64_t seed);

}  // namespace soundgen
