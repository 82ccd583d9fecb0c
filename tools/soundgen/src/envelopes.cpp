// Envelope and curve implementations.
#include "envelopes.h"

#include <algorithm>
#include <cmath>

#include "signal.h"

namespace soundgen {

// These are pure functions of time in seconds, so callers may evaluate them in any order.
// attackDecay hands over to decay once its rise is complete, while adsr and Curve::at choose a
// segment from the time and interpolate inside it.
float decay(double t, double tau) {
    return t < 0.0 ? 0.0f : static_cast<float>(std::exp(-t / tau));
}

float attackDecay(double t, double attack, double tau) {
    if (t < 0.0) return 0.0f;
    if (t < attack) return static_cast<float>(0.5 - 0.5 * std::cos(kPi * t / attack));
    return decay(t - attack, tau);
}

float endFade(double t, double length, double release) {
    if (t >= length) return 0.0f;
    // With a release of zero, this or the line above always returns, so the division below is
    // never reached.
    if (t < length - release) return 1.0f;
    return static_cast<float>((length - t) / release);
}

float adsr(double t, double gate, const Adsr& shape) {
    auto held = [&](double u) -> double {
        if (u < shape.attack) return u / shape.attack;
        const double d = (u - shape.attack) / std::max(shape.decay, 1e-6);
        // The decay setting is the time in which the excess over sustain shrinks to about 5%: with
        // sustain 0.55 the level is then about 0.57.
        return shape.sustain + (1.0 - shape.sustain) * std::exp(-3.0 * d);
    };
    if (t < 0.0) return 0.0f;
    if (t < gate) return static_cast<float>(held(t));
    const double r = (t - gate) / std::max(shape.release, 1e-6);
    if (r >= 1.0) return 0.0f;
    // Cosine release from the level reached at the gate, so there is no corner to click.
    return static_cast<float>(held(gate) * (0.5 + 0.5 * std::cos(kPi * r)));
}

Curve::Curve(std::initializer_list<std::pair<double, double>> points, Blend blend)
    : points_(points), blend_(blend) {}

double Curve::at(double t) const {
    if (points_.empty()) return 0.0;
    if (t <= points_.front().first) return points_.front().second;
    if (t >= points_.back().first) return points_.back().second;
    // Breakpoints must be in ascending time order. The end checks above guarantee a neighbour on
    // both sides, and b is strictly later than a even when times repeat, so u never divides by
    // zero.
    auto upper = std::upper_bound(points_.begin(), points_.end(), t,
                                  [](double v, const std::pair<double, double>& p) { return v < p.first; });
    const auto& b = *upper;
    const auto& a = *(upper - 1);
    double u = (t - a.first) / (b.first - a.first);
    switch (blend_) {
        case Blend::Linear:
            return a.second + (b.second - a.second) * u;
        case Blend::Smooth:
            u = u * u * (3.0 - 2.0 * u);
            return a.second + (b.second - a.second) * u;
        case Blend::Exponential:
            // Moves by equal ratios: halfway from 200 to 800 gives 400. Both values must be
            // nonzero and share a sign.
            return a.second * std::pow(b.second / a.second, u);
    }
    return a.second;
}

}  // namespace soundgen
