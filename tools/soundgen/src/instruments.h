// Pitched instruments shared by the music loops and the jingles: a wooden marimba, a toy
// glockenspiel, a soft chiptune pulse lead, a round bass and a warm pad. Each renders one note
// of a given length; the sound may ring past that length.
#pragma once

#include <cstdint>
#include <functional>

#include "signal.h"

namespace soundgen {

/// Renders one note: frequency, held seconds, velocity 0..1 and a per-note seed.
using Instrument = std::function<Signal(double hz, double seconds, float velocity, std::uint64_t seed)>;

/// Wooden bar struck by a soft mallet; rings about half a second.
Signal marimba(double hz, double seconds, float velocity, std::uint64_t seed);

/// Small metal bars with bell-like inharmonic partials; bright and sparkly.
Signal glockenspiel(double hz, double seconds, float velocity, std::uint64_t seed);

/// Soft, filtered pulse wave with delayed vibrato: the friendly chiptune voice.
Signal chipLead(double hz, double seconds, float velocity, std::uint64_t seed);

/// Round, plucky bass (triangle with a sine underneath and a closing filter).
Signal softBass(double hz, double seconds, float velocity, std::uint64_t seed);

/// Slow, warm chord pad of detuned saws through a low-pass.
Signal warmPad(double hz, double seconds, float velocity, std::uint64_t seed);

}  // namespace soundgen
