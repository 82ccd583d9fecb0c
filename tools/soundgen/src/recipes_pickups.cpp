// Reward sounds: coins, the coin counter, keys, the perfect-landing sparkle, the chest and the
// multiplier arrow.
#include <algorithm>
#include <cmath>

#include "drums.h"
#include "effects.h"
#include "envelopes.h"
#include "filters.h"
#include "instruments.h"
#include "oscillators.h"
#include "random.h"
#include "recipes.h"
#include "reverb.h"

namespace soundgen {

namespace {

// Bright chip note: a square softened by a low-pass, with a sine underneath.
Signal chipNote(double hz, double seconds, double tau) {
    Oscillator square(Shape::Square);
    Phase body;
    Svf filter;
    return generate(seconds, [&](double t) {
        // Only the square goes through the low-pass. For a 987.77 Hz note the third harmonic at
        // 2963 Hz gets through, while the seventh at 6914 Hz is weakened.
        const float s = 0.5f * filter.lowpass(square.next(hz), 5200.0) + 0.6f * sine(body.advance(hz));
        // The 10 ms end fade is needed when tau is long against the length: the first coin note
        // has tau 0.5 but lasts 0.08 s, so it would stop with a click.
        return s * attackDecay(t, 0.002, tau) * endFade(t, seconds, 0.01);
    });
}

// B5 jumps to E6, with a bell an octave above the second note. The first note lasts 0.08 s and the
// second starts at 0.07, so it enters during the first one's end fade and leaves no gap.
Signal coinPickup(int) {
    Signal out = chipNote(987.77, 0.08, 0.5);
    mixAtTime(out, chipNote(1318.51, 0.4, 0.12), 0.07);
    mixAtTime(out, glockenspiel(2637.0, 0.1, 0.25f, 171), 0.07);
    cutWithFade(out, 0.55, 0.2);
    return out;
}

// The second partial is exactly an octave up and shares the envelope, so the tick is heard as one
// pitch.
Signal coinTick(int) {
    Phase tone, overtone;
    return generate(0.07, [&](double t) {
        return (sine(tone.advance(2637.0)) + 0.3f * sine(overtone.advance(5274.0))) *
               attackDecay(t, 0.001, 0.016);
    });
}

// Starts from an empty buffer that mixAtTime grows as bells are placed at 0, 0.06 and 0.12 s.
Signal keyPickup(int) {
    Signal out;
    constexpr double kNotes[] = {1567.98, 1975.53, 2349.32};  // G6 B6 D7
    for (int i = 0; i < 3; ++i)
        mixAtTime(out, glockenspiel(kNotes[i], 0.1, 0.8f, 181 + static_cast<std::uint64_t>(i)), 0.06 * i);
    // Keys on a ring clinking: short bursts of high, unrelated partials.
    Random random(185);
    for (int clink = 0; clink < 5; ++clink) {
        const double start = random.range(0.0, 0.28);
        double hz[4];
        // Fresh partials are drawn for each clink, so no two ring with the same set of pitches by
        // design of the loop.
        for (double& h : hz) h = random.range(3000.0, 7500.0);
        Phase phases[4];
        Signal burst = generate(0.15, [&](double t) {
            float s = 0.0f;
            for (int k = 0; k < 4; ++k) s += sine(phases[k].advance(hz[k]));
            return s * attackDecay(t, 0.0006, 0.025) * endFade(t, 0.15, 0.03);
        });
        // Four sines can add up to 4, so the gain of 0.07 keeps one clink within about 0.28.
        mixAtTime(out, burst, start, 0.07f);
    }
    // The reverb lengthens the buffer by 0.3 s, so the cut has to come after it to set the final
    // length.
    addReverb(out, 0.25f, 0.5f, 0.3);
    cutWithFade(out, 0.9, 0.3);
    return out;
}

Signal perfectSparkle(int) {
    constexpr double kRun[] = {84, 86, 88, 91, 93, 96, 98, 100};  // C6 pentatonic, up two octaves
    Random random(191);
    Signal out;
    for (int i = 0; i < 8; ++i) {
        // The jitter of up to 10 ms is smaller than the 45 ms spacing, so notes keep their order.
        // The last one starts by 0.325 s, ahead of the chord at 0.38 s. Strength rises along the
        // run from 0.45 to 0.87.
        const double at = 0.045 * i + random.range(0.0, 0.01);
        mixAtTime(
            out,
            glockenspiel(midiToHz(kRun[i]), 0.05, 0.45f + 0.06f * i, 192 + static_cast<std::uint64_t>(i)),
            at);
    }
    for (double midi : {96.0, 100.0, 103.0})
        mixAtTime(out, glockenspiel(midiToHz(midi), 0.3, 0.35f, 199), 0.38);
    Noise noise(200);
    Svf filter;
    // The shimmer peaks at 0.3 s, near the end of the run, and fades under the chord.
    const Curve level({{0.0, 0.0}, {0.3, 1.0}, {1.0, 0.0}}, Curve::Blend::Smooth);
    Signal shimmer = generate(1.0, [&](double t) {
        return 0.12f * filter.bandpass(noise.white(), 8500.0, 2.0) * static_cast<float>(level.at(t));
    });
    mixAt(out, shimmer, 0);
    // Echo goes before reverb so that the repeats get the room sound too.
    addEcho(out, 0.11, 0.3f, 0.3f, 0.3);
    addReverb(out, 0.35f, 0.6f, 0.3);
    cutWithFade(out, 1.5, 0.4);
    return out;
}

Signal chestOpen(int) {
    // Creak: an irregular train of stick-slip clicks through two wooden resonances.
    Noise noise(211);
    Random slip(212);
    Svf woodLow, woodHigh;
    // Starting at zero puts a click on the very first sample. After that it counts down in
    // seconds, one sample period per call.
    double untilClick = 0.0;
    Signal out = generate(0.4, [&](double t) {
        untilClick -= 1.0 / kSampleRate;
        float impulse = 0.0f;
        if (untilClick <= 0.0) {
            impulse = 1.0f;
            // Draws the gap to the next click from a drifting rate. At t = 0 the rate is 55 to 85
            // per second, a gap of about 12 to 18 ms. The rate can't fall below 70 - 40 - 15 = 15,
            // so the division is sound for any t.
            untilClick = 1.0 / (70.0 + 40.0 * std::sin(t * 9.0) + slip.range(-15.0, 15.0));
        }
        const float x = 4.0f * impulse + 0.01f * noise.white();
        const float creak = woodLow.bandpass(x, 680.0, 6.0) + 0.6f * woodHigh.bandpass(x, 1450.0, 6.0);
        // A decay time of 1e9 makes the level practically flat after the attack, leaving endFade
        // to close the creak over its last 0.1 s.
        return 0.8f * creak * attackDecay(t, 0.03, 1e9) * endFade(t, 0.4, 0.1);
    });
    mixAt(out, woodClick(320.0, 0.0, 0.9f, 213), 0);
    // Reveal: a quick rising arpeggio and a soft trembling chord.
    constexpr double kReveal[] = {84, 88, 91, 96};  // C6 E6 G6 C7
    // The bells start at 0.32 s, while the creak is still fading out, so the two scenes overlap.
    for (int i = 0; i < 4; ++i)
        mixAtTime(out, glockenspiel(midiToHz(kReveal[i]), 0.1, 0.7f, 214), 0.32 + 0.06 * i);
    Phase tones[3], tremolo;
    const Curve level({{0.0, 0.0}, {0.25, 1.0}, {1.0, 0.0}}, Curve::Blend::Smooth);
    // The tremolo moves the gain between 0.5 and 1.0 seven times a second, and 0.1 keeps the three
    // summed sines within 0.3.
    Signal glow = generate(1.0, [&](double t) {
        const float chord =
            sine(tones[0].advance(1046.5)) + sine(tones[1].advance(1318.5)) + sine(tones[2].advance(1568.0));
        return 0.1f * chord * (0.75f + 0.25f * sine(tremolo.advance(7.0))) * static_cast<float>(level.at(t));
    });
    mixAtTime(out, glow, 0.4);
    addReverb(out, 0.35f, 0.6f, 0.4);
    return out;
}

// The knock drops from 1180 Hz towards 1000 Hz, with a much shorter noise click marking its start.
Signal multiplierTick(int) {
    Phase tone;
    Noise noise(221);
    Svf click;
    return generate(0.07, [&](double t) {
        const float knock =
            sine(tone.advance(1000.0 + 180.0 * std::exp(-t / 0.01))) * attackDecay(t, 0.0008, 0.018);
        return knock + 0.35f * click.bandpass(noise.white(), 2600.0, 2.0) * decay(t, 0.003);
    });
}

}  // namespace

// None of these functions reads its argument; their randomness comes from fixed seeds.
std::vector<SoundRecipe> pickupRecipes() {
    return {
        {"coin_pickup", "A coin is collected", 0.75f, 1, false, coinPickup},
        {"coin_count_tick", "Each step of the coin counter counting up", 0.45f, 1, false, coinTick},
        {"key_pickup", "A key is collected", 0.8f, 1, false, keyPickup},
        {"perfect_sparkle", "A perfect landing", 0.8f, 1, false, perfectSparkle},
        {"chest_open", "A chest opens in the chest room", 0.85f, 1, false, chestOpen},
        {"multiplier_tick", "The reward multiplier arrow passes a box", 0.5f, 1, false, multiplierTick},
    };
}

}  // namespace soundgen
