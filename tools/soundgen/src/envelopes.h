// Envelopes and control curves: exponential decays, ADSR gates and breakpoint curves used for
// pitch sweeps, filter sweeps and vowel morphs.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace soundgen {

/// exp(-t / tau) for t >= 0, zero before the start.
float decay(double t, double tau);

/// Short raised-cosine rise over `attack` seconds followed by an exponential decay.
float attackDecay(double t, double attack, double tau);

/// Linear ramp from 1 down to 0 over the last `release` seconds of a sound `length` long.
float endFade(double t, double length, double release);

/// Attack, decay, sustain, release settings; times in seconds.
struct Adsr {
    double attack;
    double decay;
    float sustain;
    double release;
};

/// ADSR value at time t for a note held for `gate` seconds (release starts at the gate).
float adsr(double t, double gate, const Adsr& shape);

/// Curve through (time, value) breakpoints; holds the end values outside the range.
class Curve {
public:
    /// How values move between breakpoints.
    enum class Blend { Linear, Exponential, Smooth };

    Curve(std::initializer_list<std::pair<double, double>> points, Blend blend = Blend::Linear);
    /// Value at time t.
    double at(double t) const;

private:
    std::vector<std::pair<double, double>> points_;
    Blend blend_;
};

}  // namespace soundgen
