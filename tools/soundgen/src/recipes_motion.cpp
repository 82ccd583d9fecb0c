// Movement and gadget sounds: swipe whooshes, the portal, trampoline, toaster, fan, bubbles
// and water.
#include <algorithm>
#include <cmath>

#include "effects.h"
#include "envelopes.h"
#include "filters.h"
#include "oscillators.h"
#include "random.h"
#include "recipes.h"
#include "reverb.h"

namespace soundgen {

namespace {

// Band-passed noise whose centre sweeps low -> peak -> end while the level swells and fades.
Signal whoosh(double seconds, double lowHz, double peakHz, double endHz, double peakAt, std::uint64_t seed) {
    // Noise, filters and curves are built once per call, outside the lambda, because generate runs
    // the lambda sample by sample and the filters carry state from one call to the next.
    Noise noise(seed);
    Svf first, second, air;
    // The peak sits at a fraction of the length: the first swipe shape reaches 1900 Hz at 0.28 *
    // 0.55 = 0.154 s. The level curve below uses the same moment, so the whoosh is loudest when
    // its pitch is highest.
    const Curve centre({{0.0, lowHz}, {seconds * peakAt, peakHz}, {seconds, endHz}},
                       Curve::Blend::Exponential);
    const Curve level({{0.0, 0.0}, {seconds * peakAt, 1.0}, {seconds, 0.0}}, Curve::Blend::Smooth);
    return generate(seconds, [&](double t) {
        const double fc = centre.at(t);
        const float n = 0.6f * noise.pink() + 0.4f * noise.white();
        // Two band-passes in series, the second tuned 15% higher, narrow the noise more than one
        // could. Each stage needs its own Svf because the state belongs to one signal path.
        const float body = second.bandpass(first.bandpass(n, fc, 1.1), fc * 1.15, 0.9);
        // The hiss band runs at three times the centre, so peakHz has to stay below 7350 Hz to
        // keep it under half the sample rate. The portal's 3200 Hz peak puts it at 9600 Hz.
        const float hiss = 0.25f * air.bandpass(n, fc * 3.0, 1.5);
        return static_cast<float>(level.at(t)) * (body + hiss);
    });
}

Signal swipe(int variant) {
    struct Shape {
        double seconds, low, peak, end, peakAt;
    };
    constexpr Shape kShapes[] = {
        {0.28, 320, 1900, 650, 0.55}, {0.34, 260, 1450, 520, 0.5}, {0.24, 420, 2500, 900, 0.6}};
    // The modulo wraps larger variants: variant 3 reuses the first shape but gets noise seed 14
    // instead of 11. A new shape needs the 3 changed both here and in the recipe row.
    const Shape& s = kShapes[variant % 3];
    return whoosh(s.seconds, s.low, s.peak, s.end, s.peakAt, 11 + static_cast<std::uint64_t>(variant));
}

// Three layers in one buffer: the whoosh is made first, its level is modulated in place, then the
// chord is mixed on top and the reverb runs over both, adding half a second of tail.
Signal portal(int) {
    const double length = 0.95;
    Signal swirl = whoosh(length, 250, 3200, 700, 0.45, 21);
    // Swirl: the whoosh wobbles in level like air spinning round.
    Phase spin;
    for (std::size_t i = 0; i < swirl.size(); ++i) {
        // The gain swings between 0.4 and 1.0 while the rate climbs from 7 Hz to about 12.7 Hz at
        // the end. Advancing a Phase by the current rate keeps the wobble continuous as it speeds
        // up.
        swirl[i] *= 0.7f + 0.3f * sine(spin.advance(7.0 + 6.0 * toSeconds(i)));
    }
    // Magic: a shimmering fifth-and-octave chord gliding upwards.
    Phase tones[3];
    Phase vibrato;
    // Tripling the pitch is a glide of an octave and a fifth.
    const Curve pitch({{0.0, 330.0}, {length, 990.0}}, Curve::Blend::Exponential);
    const Curve level({{0.0, 0.0}, {0.35, 1.0}, {length, 0.0}}, Curve::Blend::Smooth);
    Signal shimmer = generate(length, [&](double t) {
        // Vibrato of 1.2% is applied to the root before the 1.5 and 2.0 ratios, so the three
        // voices bend together and the chord stays in tune with itself.
        const double f = pitch.at(t) * (1.0 + 0.012 * sine(vibrato.advance(6.5)));
        const float s = sine(tones[0].advance(f)) + 0.6f * sine(tones[1].advance(f * 1.5)) +
                        0.4f * sine(tones[2].advance(f * 2.0));
        return 0.22f * s * static_cast<float>(level.at(t));
    });
    mixAt(swirl, shimmer, 0);
    addReverb(swirl, 0.5f, 0.6f, 0.5);
    return swirl;
}

Signal trampoline(int) {
    Phase body, overtone;
    return generate(0.65, [&](double t) {
        // The pitch springs from 150 Hz towards 350 Hz and is near 276 Hz after 40 ms. The next
        // line adds a 13 Hz wobble of up to 22% that dies away, which makes the "boing".
        const double rise = 150.0 + 200.0 * (1.0 - std::exp(-t / 0.04));
        const double f = rise * (1.0 + 0.22 * std::sin(2.0 * kPi * 13.0 * t) * std::exp(-t / 0.22));
        const float s = sine(body.advance(f)) + 0.25f * sine(overtone.advance(f * 2.0));
        // Clipping comes before the envelope, so the drive and tone colour stay the same while the
        // note fades.
        return softClip(1.3f * s) * attackDecay(t, 0.004, 0.22);
    });
}

// Three parts share one lambda: a falling thump with a noise burst, a metallic ring from 10 ms,
// and a rising whistle from 30 ms. The late parts hand their envelopes a negative time until they
// begin, so those helpers must cope with times below zero.
Signal toasterPop(int) {
    Noise noise(31);
    Svf popFilter;
    Phase drop, fwip;
    Phase ring[3];
    constexpr double kRing[] = {1860.0, 2915.0, 4130.0};
    return generate(0.5, [&](double t) {
        const float pop =
            sine(drop.advance(300.0 + 700.0 * std::exp(-t / 0.012))) * attackDecay(t, 0.001, 0.018) +
            0.6f * popFilter.bandpass(noise.white(), 1200.0, 1.0) * decay(t, 0.01);
        // The decay time is divided by k + 1, giving 0.12, 0.06 and 0.04 s, so the higher partials
        // die first.
        float ching = 0.0f;
        for (int k = 0; k < 3; ++k)
            ching += sine(ring[k].advance(kRing[k])) * decay(t - 0.01, 0.12 / (k + 1));
        // Runs from 0 at 30 ms to 1 at 180 ms and then holds, taking the whistle from 380 Hz to
        // 1216 Hz.
        const double up = std::clamp((t - 0.03) / 0.15, 0.0, 1.0);
        const float jump = sine(fwip.advance(380.0 * std::pow(3.2, up))) * attackDecay(t - 0.03, 0.01, 0.06);
        return 0.9f * pop + 0.12f * ching + 0.45f * jump;
    });
}

// Two seconds of fan: motor hum and blade beats use whole cycles of the loop, so they repeat
// exactly; the air noise is made seamless with a crossfade.
Signal fan(int) {
    const std::size_t loop = toSamples(2.0);
    const std::size_t fade = toSamples(0.25);
    Noise noise(41);
    Svf band, low;
    Phase blades;
    // The air is rendered 0.25 s longer than the loop to give the crossfade its overlap: 88200 +
    // 11025 samples.
    Signal air = generate(toSeconds(loop + fade), [&](double) {
        // Whole cycles matter here too: the extra tail starts on the same beat phase as the loop's
        // beginning, so the blades line up inside the crossfade.
        const float beat = 0.75f + 0.25f * sine(blades.advance(18.0));  // 36 cycles in 2 s
        const float n = noise.white();
        return beat * (0.6f * band.bandpass(n, 900.0, 0.8) + 0.8f * low.lowpass(n, 380.0));
    });
    Signal out = makeSeamlessLoop(air, loop, fade);
    Phase hum, hum2, flutter;
    // The hum is added after the crossfade because it already repeats exactly. A rate used here
    // must be a multiple of 0.5 Hz, or its cycle is cut at the seam.
    for (std::size_t i = 0; i < loop; ++i) {
        const float wobble = 1.0f + 0.1f * sine(flutter.advance(3.0));  // 6 cycles in 2 s
        out[i] += wobble * (0.12f * sine(hum.advance(110.0)) + 0.06f * sine(hum2.advance(220.0)));
    }
    return out;
}

Signal bubblePop(int) {
    Phase tone;
    Noise noise(51);
    return generate(0.11, [&](double t) {
        // The pitch rises from 480 Hz to 1536 Hz in 45 ms, and min then holds it there.
        const double f = 480.0 * std::pow(3.2, std::min(t / 0.045, 1.0));
        return sine(tone.advance(f)) * attackDecay(t, 0.002, 0.028) + 0.15f * noise.white() * decay(t, 0.002);
    });
}

Signal splash(int) {
    const double length = 0.85;
    Noise noise(61);
    Svf body, spray;
    const Curve centre({{0.0, 1500.0}, {0.4, 500.0}}, Curve::Blend::Exponential);
    Signal out = generate(length, [&](double t) {
        // One noise sample feeds both filters, so the low slap and the high mist come from the
        // same burst.
        const float n = noise.white();
        const float slap = body.bandpass(n, centre.at(t), 0.9) * attackDecay(t, 0.006, 0.12);
        const float mist = 0.5f * spray.highpass(n, 3500.0) * attackDecay(t, 0.01, 0.16);
        return slap + mist;
    });
    Random random(62);
    // Each bubble takes four random draws, the gain last. Adding or reordering a draw changes the
    // bubbles that follow.
    for (int b = 0; b < 9; ++b) {
        const double start = random.range(0.05, 0.55);
        const double base = random.range(450.0, 1100.0);
        const double tau = random.range(0.015, 0.03);
        Phase tone;
        // The pitch passes 2.2 times base at 60 ms and stops climbing at 80 ms, at about 2.86
        // times: 1000 Hz ends near 2860 Hz.
        Signal bloop = generate(0.12, [&](double t) {
            return sine(tone.advance(base * std::pow(2.2, std::min(t, 0.08) / 0.06))) *
                   attackDecay(t, 0.002, tau) * endFade(t, 0.12, 0.03);
        });
        mixAtTime(out, bloop, start, static_cast<float>(random.range(0.12, 0.3)));
    }
    // The last bubble can end no later than 0.67 s, so nothing is cut now; this holds the length
    // if the bubble times are changed.
    out.resize(toSamples(length));
    return out;
}

}  // namespace

// The functions above are local to this file, so this table is their only way out. Only swipe
// reads its argument, which fits its 3 against the 1 elsewhere, and fan, the one built to repeat,
// is the only row with true.
std::vector<SoundRecipe> motionRecipes() {
    return {
        {"swipe_whoosh", "The sausage is flung by a swipe", 0.7f, 3, false, swipe},
        {"portal_whoosh", "The sausage goes through a portal", 0.8f, 1, false, portal},
        {"trampoline_boing", "Bounce off a trampoline", 0.8f, 1, false, trampoline},
        {"toaster_pop", "A toaster pops the sausage up", 0.8f, 1, false, toasterPop},
        {"fan_whirr_loop", "A fan is blowing (loop while the fan is on screen)", 0.45f, 1, true, fan},
        {"bubble_pop", "A bubble pops", 0.7f, 1, false, bubblePop},
        {"water_splash", "The sausage lands in water", 0.8f, 1, false, splash},
    };
}

}  // namespace soundgen
