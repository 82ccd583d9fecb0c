// Impact sounds: soft and hard squishes, the saw and knife, bombs, the cannon, breaking glass
// and the fork landing.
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

// A wet squelch: resonant band-passed noise whose centre falls, bubbling a little.
Signal squelch(double seconds, double fromHz, double toHz, double q, double tau, std::uint64_t seed) {
    Noise noise(seed);
    Svf filter;
    Phase bubble;
    // The fall ends at 70 percent of the length, so a 0.24 s squelch reaches toHz at 0.168 s.
    const Curve centre({{0.0, fromHz}, {seconds * 0.7, toHz}}, Curve::Blend::Exponential);
    return generate(seconds, [&](double t) {
        // Swings the level between 0.4 and 1.0, 38 times a second, so the sound bubbles without
        // ever cutting out.
        const float wobble = 0.7f + 0.3f * sine(bubble.advance(38.0));
        return wobble * filter.bandpass(noise.white(), centre.at(t), q) * attackDecay(t, 0.004, tau) *
               endFade(t, seconds, 0.04);
    });
}

// A round low thump whose pitch drops quickly.
Signal thump(double seconds, double fromHz, double toHz, double tau) {
    Phase body;
    return generate(seconds, [&](double t) {
        // The pitch gap shrinks with a 20 ms time constant: from 240 to 85 Hz it is about 142 Hz
        // after 20 ms. Accumulating phase keeps the wave continuous while the frequency moves.
        return sine(body.advance(toHz + (fromHz - toHz) * std::exp(-t / 0.02))) * attackDecay(t, 0.002, tau) *
               endFade(t, seconds, 0.03);
    });
}

Signal squishSoft(int variant) {
    constexpr double kPitch[] = {1.0, 0.86, 1.17};
    // The modulo keeps the index inside the table of three pitches. One factor scales both the
    // thump and the squelch, so a variant shifts as a whole.
    const double p = kPitch[variant % 3];
    Signal out = thump(0.24, 240.0 * p, 85.0 * p, 0.05);
    // The variant is added to the seed so each one gets different noise, yet the same noise on
    // every run.
    mixAt(out, squelch(0.24, 1500.0 * p, 380.0 * p, 3.5, 0.06, 71 + static_cast<std::uint64_t>(variant)), 0,
          1.3f);
    return out;
}

Signal squishHard(int variant) {
    const double p = variant == 0 ? 1.0 : 0.9;
    Signal out = thump(0.36, 230.0 * p, 58.0 * p, 0.08);
    mixAt(out, squelch(0.3, 2100.0 * p, 320.0 * p, 3.0, 0.07, 81 + static_cast<std::uint64_t>(variant)), 0,
          1.4f);
    // A second, shorter squelch enters 45 ms late, which makes the hit sound like two wet
    // contacts.
    mixAtTime(out, squelch(0.2, 1300.0 * p, 420.0 * p, 4.0, 0.04, 91 + static_cast<std::uint64_t>(variant)),
              0.045, 0.9f);
    // The clipping acts on the finished mix, so the layers are squeezed together as one sound.
    for (float& s : out) s = softClip(1.6f * s);
    return out;
}

Signal sawCut(int) {
    const double length = 0.65;
    Oscillator saw(Shape::Saw);
    Phase ringMod, teeth;
    Noise noise(101);
    Svf zing, zing2, tone, slice, soften;
    const Curve pitch({{0.0, 190.0}, {length, 150.0}}, Curve::Blend::Exponential);
    return generate(length, [&](double t) {
        const double f = pitch.at(t);
        // Ring-modulating the buzz by an unrelated tone gives the clangy, metallic colour.
        const float buzz = saw.next(f) * (0.6f + 0.4f * sine(ringMod.advance(f * 5.37)));
        // Negative half cycles are cut to zero, so the gate rests at 0.5 and rises to 1.0 in 46
        // pulses a second, like passing teeth.
        const float gate = 0.5f + 0.5f * std::max(0.0f, sine(teeth.advance(46.0)));
        // Two band-passes in series at the same centre narrow the noise into a ringing edge.
        const float edge = zing2.bandpass(zing.bandpass(noise.white(), 3300.0, 5.0), 3300.0, 3.0) * gate;
        const float cut = slice.bandpass(noise.white(), 5200.0, 1.2) * decay(t, 0.04);
        // A decay constant of 1e9 seconds is practically flat, so this shape is only a short
        // attack and the closing fade.
        const float env = attackDecay(t, 0.01, 1e9) * endFade(t, length, 0.18);
        // The cut noise is added outside the envelope, so its first snap is not softened by the 10
        // ms attack.
        return soften.lowpass(env * (0.5f * tone.lowpass(buzz, 3800.0) + 0.9f * edge) + 0.5f * cut, 7000.0);
    });
}

Signal knifeStab(int) {
    // The noise and filter are captured by value, and mutable lets their state advance from sample
    // to sample.
    Signal out = generate(0.07, [noise = Noise(111), filter = Svf()](double t) mutable {
        // Sweeps the swish upward from 900 Hz to 900 * 4.5 = 4050 Hz, while the half sine on the
        // next line starts and ends it at zero.
        const double fc = 900.0 * std::pow(4.5, t / 0.07);
        return 0.6f * filter.bandpass(noise.white(), fc, 1.2) * static_cast<float>(std::sin(kPi * t / 0.07));
    });
    // The blow lands at 60 ms, overlapping the last 10 ms of the swish so that no gap is heard.
    mixAtTime(out, thump(0.15, 230.0, 110.0, 0.035), 0.06, 0.8f);
    constexpr double kShing[] = {2100.0, 3350.0, 4870.0, 6210.0};
    Phase ring[8];
    Signal shing = generate(0.4, [&](double t) {
        float s = 0.0f;
        for (int k = 0; k < 4; ++k) {
            // Pairs a few hertz apart beat slowly, like a real blade ringing.
            const float pair =
                sine(ring[2 * k].advance(kShing[k])) + sine(ring[2 * k + 1].advance(kShing[k] + 3.0));
            // Higher partials are weaker and shorter: the fourth is divided by 4 and decays in
            // 0.22 / 2.8, about 0.079 s, against 0.22 s for the first.
            s += pair * decay(t, 0.22 / (1.0 + 0.6 * k)) / static_cast<float>(k + 1);
        }
        return 0.2f * s * attackDecay(t, 0.001, 1e9) * endFade(t, 0.4, 0.1);
    });
    mixAtTime(out, shing, 0.06);
    return out;
}

Signal bombExplosion(int) {
    const double length = 1.15;
    Noise noise(121);
    Svf body, pop;
    Phase boom;
    const Curve cutoff({{0.0, 2600.0}, {0.6, 170.0}}, Curve::Blend::Exponential);
    Signal out = generate(length, [&](double t) {
        // The boom starts at 38 + 75 = 113 Hz and sinks towards 38 Hz.
        const float low = sine(boom.advance(38.0 + 75.0 * std::exp(-t / 0.09))) * attackDecay(t, 0.005, 0.26);
        const float cloud = body.lowpass(noise.brown(), cutoff.at(t), 0.8) * attackDecay(t, 0.008, 0.28);
        const float puff = pop.lowpass(noise.white(), 4000.0) * decay(t, 0.012);
        return softClip(1.2f * (0.9f * low + 1.1f * cloud + 0.35f * puff));
    });
    addReverb(out, 0.25f, 0.5f, 0.2);
    // Sets the length back to 1.15 s, whatever length the reverb step leaves.
    out.resize(toSamples(length));
    return out;
}

// Crackling sparks: hiss with a flickering level and sparse tiny pops, crossfaded into a loop.
Signal bombFuse(int) {
    const std::size_t loop = toSamples(1.5);
    const std::size_t fade = toSamples(0.15);
    Noise noise(131);
    // Sparks draw from their own generator, so changes to how the hiss uses noise leave the timing
    // of the pops alone.
    Random sparks(132);
    Svf hissFilter, crackleFilter, flicker;
    // One second is very old next to the 3 ms decay, so no pop is heard before the first spark.
    double crackleAge = 1.0;
    double crackleHz = 3000.0;
    // Renders 1.65 s for a 1.5 s loop; the extra 0.15 s is the material makeSeamlessLoop needs for
    // its crossfade.
    Signal raw = generate(toSeconds(loop + fade), [&](double) {
        // Slowly filtered noise is weak, so it is boosted by 8 and clamped, which holds the level
        // between 0.2 and 1.0.
        const float level =
            0.6f + 0.4f * std::clamp(flicker.lowpass(noise.white(), 25.0) * 8.0f, -1.0f, 1.0f);
        const float hiss = hissFilter.highpass(noise.white(), 3200.0) * level;
        // The chance is set per sample, which averages 28 sparks a second at any sample rate. A
        // new spark restarts the age and replaces one still fading.
        if (sparks.uniform() < 28.0 / kSampleRate) {
            crackleAge = 0.0;
            crackleHz = sparks.range(2000.0, 6000.0);
        }
        crackleAge += 1.0 / kSampleRate;
        const float crackle =
            crackleFilter.bandpass(noise.white(), crackleHz, 2.0) * decay(crackleAge, 0.003);
        return 0.45f * hiss + 1.2f * crackle;
    });
    return makeSeamlessLoop(raw, loop, fade);
}

Signal cannonShot(int) {
    const double length = 0.75;
    Noise noise(141);
    Svf popFilter, airFilter, flight;
    Phase pop, boom;
    const Curve air({{0.0, 1600.0}, {0.3, 280.0}}, Curve::Blend::Exponential);
    return generate(length, [&](double t) {
        const float cork =
            sine(pop.advance(150.0 + 500.0 * std::exp(-t / 0.01))) * attackDecay(t, 0.001, 0.03) +
            0.7f * popFilter.bandpass(noise.white(), 900.0, 1.5) * decay(t, 0.025);
        const float low = sine(boom.advance(45.0 + 40.0 * std::exp(-t / 0.05))) * attackDecay(t, 0.004, 0.17);
        const float puff = airFilter.lowpass(noise.white(), air.at(t)) * attackDecay(t, 0.003, 0.14);
        // Falls from 2200 Hz to 2200 * 0.35 = 770 Hz over 0.35 s; the min then holds it there.
        const double whizz = 2200.0 * std::pow(0.35, std::min(t / 0.35, 1.0));
        // The envelope runs 20 ms behind the shot, so the whoosh follows the cork.
        const float fly =
            0.2f * flight.bandpass(noise.white(), whizz, 3.0) * attackDecay(t - 0.02, 0.03, 0.12);
        return softClip(0.9f * cork + 0.9f * low + 0.8f * puff + fly);
    });
}

Signal glassSmash(int) {
    const double length = 0.95;
    Noise noise(151);
    Svf crash, soften;
    Signal out = generate(length, [&](double t) {
        return 0.7f * crash.highpass(noise.white(), 2200.0) * attackDecay(t, 0.001, 0.07);
    });
    mixAt(out, thump(0.12, 260.0, 160.0, 0.03), 0, 0.5f);
    Random random(152);
    for (int shard = 0; shard < 42; ++shard) {
        // The draws for each shard come in a fixed order from one generator, so adding or moving
        // one changes the shards that follow.
        const double u = random.uniform();
        const double start = 0.32 * u * u;  // most shards fly at the start, a few tinkle later
        const double hz = random.range(2400.0, 6800.0);
        const double tau = random.range(0.02, 0.11);
        Phase a, b;
        // Five time constants leave under 1 percent of the ping. The longest lasts 0.55 s and the
        // latest starts by 0.32 s, so all end by 0.87 s, within the 0.95 s kept below.
        Signal ping = generate(tau * 5.0, [&](double t) {
            return (sine(a.advance(hz)) + 0.4f * sine(b.advance(hz * 1.52))) * attackDecay(t, 0.0008, tau) *
                   endFade(t, tau * 5.0, tau);
        });
        mixAtTime(out, ping, start, static_cast<float>(random.range(0.06, 0.2)));
    }
    out.resize(toSamples(length));
    for (float& s : out) s = soften.lowpass(s, 8500.0);  // rounds off the sharpest edges
    return out;
}

// "Thunk" of the sausage hitting the fork, then the fork ringing like a small tuning fork.
Signal forkLanding(int) {
    Noise noise(161);
    Svf knock;
    Signal out = thump(0.2, 180.0, 80.0, 0.06);
    Signal thud = generate(0.1, [&](double t) {
        return knock.lowpass(noise.white(), 650.0) * decay(t, 0.02) * endFade(t, 0.1, 0.02);
    });
    mixAt(out, thud, 0, 0.9f);
    struct Ring {
        double hz;
        float amplitude;
        double tau;
    };
    // The main ring at 1318.5 Hz has partners an octave above and below. The row count must match
    // the phases array and the loop limit of 5.
    constexpr Ring kRings[] = {{1318.5, 1.0f, 0.6},
                               {2637.0, 0.15f, 0.25},
                               {3639.0, 0.1f, 0.14},
                               {7120.0, 0.04f, 0.05},
                               {659.25, 0.35f, 0.45}};
    Phase phases[5];
    Signal ding = generate(1.3, [&](double t) {
        float s = 0.0f;
        for (int k = 0; k < 5; ++k)
            s += kRings[k].amplitude * sine(phases[k].advance(kRings[k].hz)) * decay(t, kRings[k].tau);
        return 0.5f * s * attackDecay(t, 0.002, 1e9) * endFade(t, 1.3, 0.35);
    });
    // The ring starts 25 ms after the thump, so the ear catches the thunk first.
    mixAtTime(out, ding, 0.025);
    addReverb(out, 0.3f, 0.55f, 0.3);
    return out;
}

}  // namespace

std::vector<SoundRecipe> impactRecipes() {
    // The variant counts must suit the renderers: squishSoft has three pitches and squishHard two.
    // The loop flag on the fuse makes masterEffect skip the edge fades and silent padding, which
    // would break its seam.
    return {
        {"squish_soft", "The sausage bumps into something (light hit)", 0.7f, 3, false, squishSoft},
        {"squish_hard", "The sausage slams into something (hard hit)", 0.85f, 2, false, squishHard},
        {"saw_cut", "A saw slices the sausage", 0.85f, 1, false, sawCut},
        {"knife_stab", "A knife stabs the sausage", 0.85f, 1, false, knifeStab},
        {"bomb_explosion", "A bomb goes off (cartoon puff)", 0.9f, 1, false, bombExplosion},
        {"bomb_fuse_loop", "A lit bomb fuse hisses (loop until it explodes)", 0.4f, 1, true, bombFuse},
        {"cannon_shot", "A cannon fires the sausage", 0.85f, 1, false, cannonShot},
        {"glass_smash", "A breakable glass object shatters", 0.8f, 1, false, glassSmash},
        {"fork_landing", "The sausage lands on the fork (thunk + ding)", 0.9f, 1, false, forkLanding},
    };
}

}  // namespace soundgen
