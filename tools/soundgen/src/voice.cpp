// Formant singer implementation.
#include "voice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "filters.h"
#include "oscillators.h"

namespace soundgen {

namespace {

// Centre frequencies and levels of three resonances, with levels relative to the first, which is 1
// for each vowel.
struct Formants {
    std::array<double, 3> hz;
    std::array<float, 3> gain;
};

Formants formantsOf(char vowel) {
    switch (vowel) {
        case 'a':
            return {{730, 1090, 2440}, {1.0f, 0.50f, 0.25f}};
        case 'e':
            return {{530, 1840, 2480}, {1.0f, 0.45f, 0.30f}};
        case 'i':
            return {{300, 2290, 3010}, {1.0f, 0.35f, 0.30f}};
        case 'o':
            return {{570, 840, 2410}, {1.0f, 0.60f, 0.15f}};
        // Any character not matched above, capitals included, also ends up here.
        default:
            return {{320, 870, 2240}, {1.0f, 0.35f, 0.10f}};  // 'u'
    }
}

Formants blend(const std::string& vowels, double position) {
    // Needs at least one letter, since size() - 1 is unsigned. Position 1.25 in "aui" gives i = 1,
    // j = 2 and u = 0.25, a quarter of the way from u to i. At the last letter i equals j, so the
    // vowel blends with itself.
    const double p = std::clamp(position, 0.0, static_cast<double>(vowels.size() - 1));
    const std::size_t i = std::min(static_cast<std::size_t>(p), vowels.size() - 1);
    const std::size_t j = std::min(i + 1, vowels.size() - 1);
    const double u = p - static_cast<double>(i);
    const Formants a = formantsOf(vowels[i]);
    const Formants b = formantsOf(vowels[j]);
    Formants out{};
    for (int k = 0; k < 3; ++k) {
        // Frequencies move by equal ratios, as pitch is heard: halfway from a to i the second
        // formant is about 1580 Hz, not the plain average of 1690.
        out.hz[k] = a.hz[k] * std::pow(b.hz[k] / a.hz[k], u);
        out.gain[k] = static_cast<float>(a.gain[k] + (b.gain[k] - a.gain[k]) * u);
    }
    return out;
}

}  // namespace

Signal sing(const VoiceLine& line, std::uint64_t seed) {
    // Oscillator, noise and filters live outside the lambda because their state must carry from
    // sample to sample.
    Oscillator source(Shape::Saw);
    Phase vibrato;
    Noise breath(seed);
    OnePole tilt, tilt2;  // two poles: a softer, rounder source than a raw saw
    std::array<Svf, 3> formant;
    constexpr std::array<double, 3> kBandwidth = {90.0, 120.0, 170.0};
    return generate(line.seconds, [&](double t) {
        // The vibrato swings the pitch by up to 1.8 percent and fades in over 0.15 s, so at 0.075
        // s it reaches only half that.
        const double wobble = 1.0 + 0.018 * sine(vibrato.advance(5.8)) * std::min(1.0, t / 0.15);
        const double f0 = line.pitchHz.at(t) * wobble;
        // The cutoffs rise with the pitch, 1600 and 2100 Hz at 400 Hz, so high notes are not
        // dulled. The breath noise joins after these filters and keeps its highs.
        const float buzz = tilt2.lowpass(tilt.lowpass(source.next(f0), 2.5 * f0 + 600.0), 3.0 * f0 + 900.0) +
                           0.04f * breath.white();
        const Formants f = blend(line.vowels, line.vowelPosition.at(t));
        float out = 0.0f;
        for (int k = 0; k < 3; ++k) {
            const double hz = f.hz[k] * line.formantScale;
            // The scale cancels out of the last argument, so raising it moves the peaks but leaves
            // the ratio of centre to bandwidth unchanged.
            out += f.gain[k] * formant[k].bandpass(buzz, hz, hz / (kBandwidth[k] * line.formantScale));
        }
        return 1.5f * out * static_cast<float>(line.loudness.at(t));
    });
}

}  // namespace soundgen
