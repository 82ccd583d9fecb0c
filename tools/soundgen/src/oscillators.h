// Oscillators: a phase accumulator, band-limited classic waveforms (polyBLEP, so bright notes do
// not alias into harsh whistles) and white / pink / brown noise.
#pragma once

#include <cstdint>

#include "random.h"

namespace soundgen {

/// Phase accumulator measured in cycles, wrapped to [0, 1).
class Phase {
public:
    explicit Phase(double start = 0.0) : phase_(start) {}
    /// Returns the current phase, then moves it on by one sample at the given frequency.
    double advance(double hz);
    /// Current phase without moving.
    double value() const { return phase_; }

private:
    double phase_;
};

/// Sine of a phase given in cycles.
float sine(double phase);

/// Waveform shapes for Oscillator.
enum class Shape { Sine, Triangle, Saw, Square, Pulse };

/// A single oscillator of a fixed shape whose frequency may change every sample.
class Oscillator {
public:
    explicit Oscillator(Shape shape, double startPhase = 0.0) : shape_(shape), phase_(startPhase) {}
    /// Next sample at the given frequency; pulseWidth is used by Shape::Pulse only.
    float next(double hz, double pulseWidth = 0.5);

private:
    Shape shape_;
    double phase_;
};

/// Noise colours from one seeded source.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : random_(seed) {}
    /// Flat spectrum, in [-1, 1).
    float white();
    /// About -3 dB per octave (Paul Kellet's filter), roughly unit peak.
    float pink();
    /// About -6 dB per octave (leaky integrated white), roughly unit peak.
    float brown();

private:
    Random random_;
    double b0_ = 0, b1_ = 0, b2_ = 0, b3_ = 0, b4_ = 0, b5_ = 0, b6_ = 0;
    double brown_ = 0;
};

/// Frequency of a MIDI note number (69 = A4 = 440 Hz); fractional notes bend smoothly.
double midiToHz(double midi);

}  // namespace soundgen
