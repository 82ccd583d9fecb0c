// Oscillator and noise implementations.
#include "oscillators.h"

#include <cmath>

#include "signal.h"

namespace soundgen {

namespace {

// Polynomial band-limited step: smooths the jump of a saw or square over one sample either side.
double polyBlep(double t, double dt) {
    // Just after the jump the correction climbs from -1 at t = 0 to 0 at t = dt. With dt = 0
    // neither branch is taken, so nothing is divided by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    // Just before the jump t is rescaled to -1..0 and the correction rises from 0 to 1.
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double wrap(double p) {
    // Using floor keeps negative phases in range too: -0.25 becomes 0.75.
    return p - std::floor(p);
}

}  // namespace

double Phase::advance(double hz) {
    const double current = phase_;
    phase_ = wrap(phase_ + hz / kSampleRate);
    return current;
}

float sine(double phase) {
    return static_cast<float>(std::sin(2.0 * kPi * phase));
}

float Oscillator::next(double hz, double pulseWidth) {
    const double dt = std::fabs(hz) / kSampleRate;
    const double p = phase_;
    double out = 0.0;
    switch (shape_) {
        case Shape::Sine:
            out = std::sin(2.0 * kPi * p);
            break;
        case Shape::Triangle:
            // Runs from -1 at p = 0 to 1 at p = 0.5 and back; without a jump it needs no polyBlep.
            out = 1.0 - 4.0 * std::fabs(p - 0.5);
            break;
        case Shape::Saw:
            // At the wrap the correction pulls both sides to 0: -1 + 1 after it and 1 - 1 before
            // it.
            out = 2.0 * p - 1.0 - polyBlep(p, dt);
            break;
        case Shape::Square:
        case Shape::Pulse: {
            const double width = shape_ == Shape::Square ? 0.5 : pulseWidth;
            // There are two jumps per cycle: upward at p = 0 and downward at p = width. The second
            // phase is shifted so that it reads 0 exactly at the falling edge.
            out = (p < width ? 1.0 : -1.0) + polyBlep(p, dt) - polyBlep(wrap(p - width + 1.0), dt);
            break;
        }
    }
    phase_ = wrap(phase_ + dt);
    return static_cast<float>(out);
}

float Noise::white() {
    return static_cast<float>(random_.bipolar());
}

float Noise::pink() {
    const double w = random_.bipolar();
    b0_ = 0.99886 * b0_ + w * 0.0555179;
    b1_ = 0.99332 * b1_ + w * 0.0750759;
    b2_ = 0.96900 * b2_ + w * 0.1538520;
    b3_ = 0.86650 * b3_ + w * 0.3104856;
    b4_ = 0.55000 * b4_ + w * 0.5329522;
    b5_ = -0.7616 * b5_ - w * 0.0168980;
    const double out = b0_ + b1_ + b2_ + b3_ + b4_ + b5_ + b6_ + w * 0.5362;
    // Stored after the sum, so this term adds the previous white sample to the next output.
    b6_ = w * 0.115926;
    return static_cast<float>(out * 0.2);
}

float Noise::brown() {
    // The 0.98 leak keeps pulling the sum towards zero, so it cannot drift away.
    brown_ = 0.98 * brown_ + 0.02 * random_.bipolar();
    return static_cast<float>(brown_ * 6.0);
}

double midiToHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

}  // namespace soundgen
