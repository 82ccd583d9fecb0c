// Interface sounds: button press, toggles, level start and the fortune wheel tick.
#include <cmath>

#include "effects.h"
#include "envelopes.h"
#include "filters.h"
#include "instruments.h"
#include "oscillators.h"
#include "recipes.h"

namespace soundgen {

namespace {

// Short rounded blip: sine with a touch of triangle, slight downward bend.
Signal blip(double hz, double seconds) {
    Phase tone;
    Oscillator edge(Shape::Triangle);
    return generate(seconds, [&](double t) {
        // The bend starts 8% sharp and settles quickly: a 1000 Hz blip begins at 1080 Hz and is
        // near 1029 Hz after 8 ms.
        const double f = hz * (1.0 + 0.08 * std::exp(-t / 0.008));
        // The triangle sounds an octave up. The decay time follows the length, 35 ms for a 0.1 s
        // blip, and the end fade brings what is left to silence.
        return (sine(tone.advance(f)) + 0.3f * edge.next(f * 2.0)) * attackDecay(t, 0.002, seconds * 0.35) *
               endFade(t, seconds, 0.015);
    });
}

// The tone falls from 1400 Hz towards 600 Hz, and a very short noise burst gives the press its
// edge.
Signal buttonPress(int) {
    Phase tone;
    Noise noise(231);
    Svf click;
    return generate(0.09, [&](double t) {
        const float pop =
            sine(tone.advance(600.0 + 800.0 * std::exp(-t / 0.008))) * attackDecay(t, 0.001, 0.02);
        return pop + 0.25f * click.bandpass(noise.white(), 3000.0, 1.5) * decay(t, 0.002);
    });
}

// Both directions use the same two notes, rising for on and falling for off. The second starts at
// 0.06 s, inside the first one's end fade, so they join without a gap.
Signal toggle(bool on) {
    const double first = on ? 659.26 : 987.77;  // E5 and B5
    const double second = on ? 987.77 : 659.26;
    Signal out = blip(first, 0.07);
    mixAtTime(out, blip(second, 0.1), 0.06);
    return out;
}

Signal levelStart(int) {
    Signal out;
    constexpr double kNotes[] = {783.99, 1046.5, 1567.98};  // G5 C6 G6
    // Each marimba note gets a quiet blip an octave higher at the same start time, 70 ms apart.
    // The echo is added after the loop so it repeats the whole phrase.
    for (int i = 0; i < 3; ++i) {
        mixAtTime(out, marimba(kNotes[i], 0.1, 0.8f, 241), 0.07 * i);
        mixAtTime(out, blip(kNotes[i] * 2.0, 0.08), 0.07 * i, 0.18f);
    }
    addEcho(out, 0.12, 0.25f, 0.25f, 0.25);
    return out;
}

// Filtered noise makes the clack, and a quieter 1800 Hz sine gives it a pitch.
Signal wheelTick(int) {
    Noise noise(251);
    Svf clack;
    Phase tone;
    return generate(0.05, [&](double t) {
        return clack.bandpass(noise.white(), 3200.0, 3.0) * decay(t, 0.006) +
               0.5f * sine(tone.advance(1800.0)) * attackDecay(t, 0.0005, 0.008);
    });
}

}  // namespace

// The toggle rows use lambdas because toggle takes a direction, not the int that recipes are
// called with.
std::vector<SoundRecipe> uiRecipes() {
    return {
        {"button_press", "Any button is pressed", 0.6f, 1, false, buttonPress},
        {"toggle_on", "A setting toggle is switched on", 0.6f, 1, false, [](int) { return toggle(true); }},
        {"toggle_off", "A setting toggle is switched off", 0.6f, 1, false, [](int) { return toggle(false); }},
        {"level_start", "A level begins", 0.7f, 1, false, levelStart},
        {"wheel_tick", "The fortune wheel passes a peg", 0.5f, 1, false, wheelTick},
    };
}

}  // namespace soundgen
