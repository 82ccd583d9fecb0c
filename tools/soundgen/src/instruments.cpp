// Pitched instrument recipes.
#include "instruments.h"

#include <algorithm>
#include <cmath>

#include "envelopes.h"
#include "filters.h"
#include "oscillators.h"

namespace soundgen {

namespace {

// Each instrument builds its oscillators, filters and envelope settings, then lets generate pull
// samples through a lambda that holds them by reference. The two struck instruments sum decaying
// partials and a brief noise click, and choose their own ring time from the note length. The other
// three filter a mix of waveforms under an adsr envelope and add the release to the buffer length.
// Phases and filters advance with every sample, so evaluation must follow time order.
constexpr double kNyquistGuard = 0.45 * kSampleRate;

// Adds one decaying sine partial, skipped when it would sit above the audible band.
struct Partial {
    // Multiple of the note frequency; values that are not whole numbers give the inharmonic,
    // bar-like colour.
    double ratio;
    float amplitude;
    double tau;
};

}  // namespace

Signal marimba(double hz, double seconds, float velocity, std::uint64_t seed) {
    const double ring = std::clamp(seconds + 0.45, 0.35, 1.4);
    // An octave above 261.6 Hz, the decay time falls from 0.32 s to about 0.24 s.
    const double tau = 0.32 * std::pow(261.6 / hz, 0.4);  // low bars ring longer
    const Partial partials[] = {{1.0, 1.0f, tau}, {3.93, 0.18f, tau * 0.16}, {9.2, 0.05f, 0.012}};
    Phase phases[3];
    Noise noise(seed);
    Svf clickFilter;
    return generate(ring, [&](double t) {
        float s = 0.0f;
        for (int p = 0; p < 3; ++p) {
            const double f = hz * partials[p].ratio;
            const double ph = phases[p].advance(f);
            // A partial above the guard would fold back as a false lower tone. Marimba's 9.2
            // ratio, for example, puts a 2500 Hz note's top partial at 23000 Hz.
            if (f < kNyquistGuard) s += partials[p].amplitude * sine(ph) * decay(t, partials[p].tau);
        }
        s += 0.12f * clickFilter.bandpass(noise.white(), std::min(hz * 5.0, 9000.0), 1.2) * decay(t, 0.003);
        // The huge time constant leaves attackDecay flat after its rise, so it only softens the
        // onset while the partials do the decaying.
        return velocity * s * attackDecay(t, 0.0015, 1e9) * endFade(t, ring, 0.06);
    });
}

Signal glockenspiel(double hz, double seconds, float velocity, std::uint64_t seed) {
    const double ring = std::clamp(seconds + 0.9, 0.6, 2.0);
    const Partial partials[] = {
        {1.0, 1.0f, 0.55}, {2.756, 0.32f, 0.22}, {5.404, 0.12f, 0.09}, {8.933, 0.05f, 0.04}};
    Phase phases[4];
    Noise noise(seed);
    OnePole hiss;
    return generate(ring, [&](double t) {
        float s = 0.0f;
        for (int p = 0; p < 4; ++p) {
            const double f = hz * partials[p].ratio;
            const double ph = phases[p].advance(f);
            if (f < kNyquistGuard) s += partials[p].amplitude * sine(ph) * decay(t, partials[p].tau);
        }
        s += 0.05f * hiss.highpass(noise.white(), 4000.0) * decay(t, 0.002);
        return velocity * 0.8f * s * attackDecay(t, 0.001, 1e9) * endFade(t, ring, 0.1);
    });
}

Signal chipLead(double hz, double seconds, float velocity, std::uint64_t) {
    const Adsr shape{0.006, 0.14, 0.55f, 0.09};
    Oscillator pulse(Shape::Pulse);
    Oscillator body(Shape::Triangle);
    Phase vibrato;
    Svf filter;
    return generate(seconds + shape.release, [&](double t) {
        // Vibrato is absent for the first 0.16 s, then grows to a depth of 1% by 0.41 s, so short
        // notes stay steady.
        const double depth = std::clamp((t - 0.16) / 0.25, 0.0, 1.0) * 0.01;
        const double f = hz * (1.0 + depth * sine(vibrato.advance(5.6)));
        const float raw = 0.55f * pulse.next(f, 0.3) + 0.45f * body.next(f);
        // The filter opens at the onset and closes as the note settles: for 440 Hz from 4092 Hz
        // towards 1492 Hz.
        const double cutoff = 700.0 + 1.8 * hz + 2600.0 * decay(t, 0.07);
        return velocity * 0.55f * adsr(t, seconds, shape) * filter.lowpass(raw, cutoff, 0.8);
    });
}

Signal softBass(double hz, double seconds, float velocity, std::uint64_t) {
    const Adsr shape{0.004, 0.18, 0.5f, 0.06};
    Oscillator tri(Shape::Triangle);
    Oscillator saw(Shape::Saw);
    Phase sub;
    Svf filter;
    return generate(seconds + shape.release, [&](double t) {
        const float raw = 0.6f * tri.next(hz) + 0.25f * saw.next(hz) + 0.5f * sine(sub.advance(hz));
        // The same closing sweep, set lower: a 110 Hz note goes from 1895 Hz towards 495 Hz.
        const double cutoff = 220.0 + 2.5 * hz + 1400.0 * decay(t, 0.05);
        return velocity * 0.7f * adsr(t, seconds, shape) * filter.lowpass(raw, cutoff, 0.9);
    });
}

Signal warmPad(double hz, double seconds, float velocity, std::uint64_t seed) {
    const Adsr shape{0.35, 0.6, 0.75f, 0.5};
    Oscillator a(Shape::Saw, 0.0), b(Shape::Saw, 0.37), c(Shape::Triangle, 0.61);
    // The seed picks one of three detunings: 1.004, 1.0048 or 1.0056. One saw is multiplied by it
    // and the other divided, so the pair stays centred on the note.
    const double detune = 1.0 + 0.004 * (1.0 + static_cast<double>(seed % 3) * 0.2);
    Svf filter;
    Phase drift;
    return generate(seconds + shape.release, [&](double t) {
        const float raw = 0.35f * a.next(hz * detune) + 0.35f * b.next(hz / detune) + 0.5f * c.next(hz * 0.5);
        const double cutoff = 900.0 + 250.0 * sine(drift.advance(0.3));
        // A note held for less than the 0.35 s attack releases from the level it has reached,
        // about 0.57 after 0.2 s.
        return velocity * 0.5f * adsr(t, seconds, shape) * filter.lowpass(raw, cutoff, 0.6);
    });
}

}  // namespace soundgen
