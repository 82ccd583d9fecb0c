// Jingles and voices: the cheerful win fanfare, the gently sad lose phrase, and the sausage's
// happy chirp and sad "aww" sung by the formant voice, and the birds outside the window.
#include <cmath>

#include "drums.h"
#include "effects.h"
#include "instruments.h"
#include "pattern.h"
#include "random.h"
#include "recipes.h"
#include "reverb.h"
#include "song.h"
#include "voice.h"

namespace soundgen {

namespace {

// C major fanfare at 144 BPM: climb, a little turn, and a held chord with a bell sparkle on top.
Signal winJingle(int) {
    Song song(144.0, 24.0 / 4.0);
    Track& lead = song.addTrack("lead", chipLead, 0.6f, 0.0f, 0.15f, 0.15f);
    Song::add(lead, parseSteps("C5 . E5 . G5 . C6 - - . A5 . B5 . C6 - - - - - - - - .", 0.0, 0.25, 0.85f));
    Track& bells = song.addTrack("bells", glockenspiel, 0.35f, 0.0f, 0.25f);
    Song::add(bells, parseSteps("C6 . E6 . G6 . C7 - - . A6 . B6 . C7 . . . . . . . . .", 0.0, 0.25, 0.6f));
    Song::add(bells, parseSteps("C7 E7 G7 C8", 4.0, 0.25, 0.45f));
    Track& keys = song.addTrack("keys", marimba, 0.5f, 0.0f, 0.15f);
    Song::add(keys, parseSteps("C4+E4+G4 . . . . . . . F4+A4+C5 . G4+B4+D5 . C4+E4+G4+C5 - - - - - - - - - -",
                               0.0, 0.25, 0.7f));
    Track& bass = song.addTrack("bass", softBass, 0.8f, 0.0f, 0.03f);
    Song::add(bass, parseSteps("C3 . . . G2 . . . F2 . G2 . C3 - - - - - - - - - -", 0.0, 0.25, 0.85f));
    Track& kick = song.addTrack("kick", toyKick, 0.6f, 0.0f, 0.0f);
    Song::add(kick, parseSteps("x . . . . . . . x . . . x", 0.0, 0.25, 0.8f));
    Track& clap = song.addTrack("clap", softClap, 0.35f, 0.0f, 0.2f);
    Song::add(clap, parseSteps(". . . . x . . . . . x x x", 0.0, 0.25, 0.7f));
    Signal out = toMono(song.render(false));
    cutWithFade(out, 3.0, 0.45);
    return out;
}

Signal loseJingle(int) {
    Song song(120.0, 4.0);
    Track& lead = song.addTrack("lead", chipLead, 0.6f, 0.0f, 0.2f, 0.1f);
    Song::add(lead, parseSteps("G4 F#4 F4 E4 - - -", 0.0, 0.5, 0.75f));
    Track& keys = song.addTrack("keys", marimba, 0.45f, 0.0f, 0.2f);
    Song::add(keys, parseSteps("G5 F#5 F5 E5 . . .", 0.0, 0.5, 0.5f));
    Track& pad = song.addTrack("pad", warmPad, 0.35f, 0.0f, 0.3f);
    Song::add(pad, parseSteps(". . . A3+C4+E4 - - -", 0.0, 0.5, 0.7f));
    Track& bass = song.addTrack("bass", softBass, 0.7f, 0.0f, 0.03f);
    Song::add(bass, parseSteps("C3 B2 Bb2 A2 - - -", 0.0, 0.5, 0.75f));
    Signal out = toMono(song.render(false));
    cutWithFade(out, 2.4, 0.5);
    return out;
}

Signal happyChirp(int) {
    // "wee-hee!": two quick rising glides on a small, bright voice.
    const VoiceLine first{0.17,
                          Curve({{0.0, 520.0}, {0.14, 820.0}}, Curve::Blend::Smooth),
                          Curve({{0.0, 0.0}, {0.14, 1.0}}),
                          Curve({{0.0, 0.0}, {0.025, 1.0}, {0.12, 0.9}, {0.17, 0.0}}, Curve::Blend::Smooth),
                          "ie",
                          1.3};
    const VoiceLine second{0.26,
                           Curve({{0.0, 640.0}, {0.12, 1040.0}, {0.26, 960.0}}, Curve::Blend::Smooth),
                           Curve({{0.0, 0.0}, {0.2, 1.0}}),
                           Curve({{0.0, 0.0}, {0.02, 1.0}, {0.16, 0.85}, {0.26, 0.0}}, Curve::Blend::Smooth),
                           "ei",
                           1.3};
    Signal out = sing(first, 261);
    mixAtTime(out, sing(second, 262), 0.2);
    addReverb(out, 0.15f, 0.4f, 0.15);
    return out;
}

Signal sadAww(int) {
    // "aww": a small voice sighing downwards from "a" through "o" to "u".
    const VoiceLine line{
        0.95,
        Curve({{0.0, 470.0}, {0.09, 540.0}, {0.5, 430.0}, {0.95, 330.0}}, Curve::Blend::Smooth),
        Curve({{0.0, 0.0}, {0.3, 0.0}, {0.62, 1.0}, {0.92, 2.0}}, Curve::Blend::Smooth),
        Curve({{0.0, 0.0}, {0.07, 1.0}, {0.55, 0.85}, {0.95, 0.0}}, Curve::Blend::Smooth),
        "aou",
        1.25};
    Signal out = sing(line, 271);
    addReverb(out, 0.2f, 0.45f, 0.25);
    return out;
}

Signal birdsAmbience(int) {
    // The room's window: a few small birds far off, each a trill of quick rising chirps, with
    // quiet gaps. Under ten seconds, so it never takes the music's stream; the ends are silent,
    // so the loop has no seam.
    const double length = 8.0;
    Signal out(toSamples(length), 0.0f);
    Random rng(881);
    for (double start = 0.35; start < length - 1.2; start += rng.range(0.55, 1.3)) {
        const int chirps = 2 + int(rng.range(0, 4));
        const double base = rng.range(2300, 3600), gap = rng.range(0.07, 0.12);
        const float gain = float(rng.range(0.06, 0.13));
        for (int c = 0; c < chirps; ++c) {
            const double dur = rng.range(0.045, 0.08), rise = rng.range(500, 1400);
            double phase = 0;
            Signal chirp = generate(dur, [&](double t) {
                const double k = t / dur;
                phase += 2 * kPi * (base + rise * k + 120 * std::sin(2 * kPi * 38 * t)) / kSampleRate;
                const double env = std::sin(kPi * k) * std::sin(kPi * k);
                return env * std::sin(phase);
            });
            mixAtTime(out, chirp, start + c * gap, gain);
        }
    }
    addReverb(out, 0.25f, 0.5f, 0.3);
    out.resize(toSamples(length));
    return out;
}

}  // namespace

std::vector<SoundRecipe> jingleRecipes() {
    return {
        {"win_jingle", "Victory screen fanfare", 0.8f, 1, false, winJingle},
        {"lose_jingle", "Defeat screen phrase", 0.75f, 1, false, loseJingle},
        {"face_happy_chirp", "The sausage's happy face", 0.75f, 1, false, happyChirp},
        {"face_sad_aww", "The sausage's sad face", 0.75f, 1, false, sadAww},
        {"ambience_birds", "Birds outside the room's window (the onlooker plays them)", 0.35f, 1, true, birdsAmbience},
    };
}

}  // namespace soundgen
