// Filter implementations.
#include "filters.h"

#include <algorithm>
#include <cmath>

#include "signal.h"

namespace soundgen {

// The filters work sample by sample and keep their history in members, so each independent stream
// needs its own object and its samples must arrive in order. Svf and OnePole derive their
// coefficients on every call, which lets the cutoff move. Biquad computes them once in a factory
// and then only runs the recurrence.
SvfOutput Svf::process(float x, double cutoffHz, double q) {
    // Staying below half the sample rate keeps the tangent finite and positive.
    const double fc = std::clamp(cutoffHz, 10.0, kSampleRate * 0.45);
    const double g = std::tan(kPi * fc / kSampleRate);
    const double k = 1.0 / std::max(q, 0.05);
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = x - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    // Both integrator states are updated only after v1 and v2 have been computed from the old
    // values.
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(x - k * v1 - v2)};
}

float Svf::bandpass(float x, double cutoffHz, double q) {
    // The raw band output peaks at q; dividing by it keeps sweeps at an even level.
    return process(x, cutoffHz, q).band / static_cast<float>(std::max(q, 0.05));
}

float OnePole::lowpass(float x, double cutoffHz) {
    const double a = 1.0 - std::exp(-2.0 * kPi * std::clamp(cutoffHz, 1.0, kSampleRate * 0.45) / kSampleRate);
    state_ += a * (x - state_);
    return static_cast<float>(state_);
}

Biquad Biquad::highShelf(double hz, double gainDb, double q) {
    // The square root of the linear gain: 4 dB gives about 1.26, whose square, 1.58, is the full
    // shelf gain.
    const double a = std::pow(10.0, gainDb / 40.0);
    const double w0 = 2.0 * kPi * hz / kSampleRate;
    const double alpha = std::sin(w0) / (2.0 * q);
    const double c = std::cos(w0);
    const double sa = 2.0 * std::sqrt(a) * alpha;
    const double a0 = (a + 1) - (a - 1) * c + sa;
    Biquad f;
    f.b0_ = a * ((a + 1) + (a - 1) * c + sa) / a0;
    f.b1_ = -2 * a * ((a - 1) + (a + 1) * c) / a0;
    f.b2_ = a * ((a + 1) + (a - 1) * c - sa) / a0;
    f.a1_ = 2 * ((a - 1) - (a + 1) * c) / a0;
    f.a2_ = ((a + 1) - (a - 1) * c - sa) / a0;
    return f;
}

Biquad Biquad::highPass(double hz, double q) {
    const double w0 = 2.0 * kPi * hz / kSampleRate;
    const double alpha = std::sin(w0) / (2.0 * q);
    const double c = std::cos(w0);
    const double a0 = 1 + alpha;
    Biquad f;
    f.b0_ = (1 + c) / 2 / a0;
    // The three b coefficients sum to zero, so a constant input settles to zero output.
    f.b1_ = -(1 + c) / a0;
    f.b2_ = (1 + c) / 2 / a0;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

double Biquad::process(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older slot is filled first; the reverse order would lose the previous sample.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

}  // namespace soundgen
