// The menu tune: a calm sixteen-bar loop in F major. Bell melody over rolling marimba, a pad
// and a soft bass; only a shaker and a wood click for rhythm. 105 BPM gives 25200 samples a
// beat, so the 64-beat loop is exactly 1612800 samples.
#include "drums.h"
#include "harmony.h"
#include "instruments.h"
#include "song.h"
#include "tunes.h"

namespace soundgen {

namespace {

// Eight chords, one a bar, for each half of the tune. The two progressions differ only in the
// seventh bar, Bb against Gm.
constexpr const char* kProgression1 = "F Dm Bb C F Am Bb C";
constexpr const char* kProgression2 = "F Dm Bb C F Am Gm C";

// 64 half-beat steps, or 32 beats, which is why the second half of every part is placed at beat
// 32.
constexpr const char* kMelody1 =
    "A5 - - . C6 . A5 . | F5 - - - . . D5 . | D5 - F5 - Bb5 - A5 . | G5 - - - . . . . |"
    "A5 - - . C6 . F6 . | E6 - - . C6 . A5 . | Bb5 - A5 - G5 - F5 . | G5 - - - . . . . ";
constexpr const char* kMelody2 =
    "C6 - A5 - F5 - A5 . | D6 - - - A5 - F5 . | F5 - Bb5 - D6 - C6 . | C6 - - - G5 - - . |"
    "A5 - C6 - F6 - E6 . | E6 - C6 - A5 - C6 . | Bb5 - A5 - G5 - D5 . | E5 - - - G5 - - . ";

}  // namespace

Stereo menuTheme() {
    Song song(105.0, 64.0);

    Track& bells = song.addTrack("bells", glockenspiel, 0.34f, 0.15f, 0.3f, 0.2f);
    Song::add(bells, parseSteps(kMelody1, 0.0, 0.5, 0.75f));
    // The bells drop from 0.75 to 0.6 here because the lead joins them on the same melody.
    Song::add(bells, parseSteps(kMelody2, 32.0, 0.5, 0.6f));

    Track& lead = song.addTrack("lead", chipLead, 0.32f, -0.1f, 0.15f, 0.15f);
    Song::add(lead, parseSteps(kMelody2, 32.0, 0.5, 0.65f));

    Track& roll = song.addTrack("roll", marimba, 0.42f, -0.35f, 0.18f);
    Song::add(roll, chordsFromChords(kProgression1, 0.0, "1 . 2 3 . 2 4 .", 0.55f));
    // Same figure as the first half, with the closing rest filled by one more chord note.
    Song::add(roll, chordsFromChords(kProgression2, 32.0, "1 . 2 3 . 2 4 3", 0.55f));

    Track& pad = song.addTrack("pad", warmPad, 0.25f, 0.2f, 0.35f);
    Song::add(pad, chordsFromChords(kProgression1, 0.0, "c - - - - - - -", 0.55f));
    Song::add(pad, chordsFromChords(kProgression2, 32.0, "c - - - - - - -", 0.55f));

    Track& bass = song.addTrack("bass", softBass, 0.7f, 0.0f, 0.03f);
    Song::add(bass, bassFromChords(kProgression1, 0.0, "1 - - . 5 - - .", 0.75f));
    // The second half adds a repeated root and an octave step, so the bass moves more without
    // changing the bar length.
    Song::add(bass, bassFromChords(kProgression2, 32.0, "1 - - 1 5 - 8 .", 0.75f));

    Track& shake = song.addTrack("shaker", shaker, 0.22f, 0.4f, 0.05f);
    Track& wood = song.addTrack("wood", woodClick, 0.25f, -0.4f, 0.1f);
    // Sixteen bars of 4 beats fill the 64-beat loop. Both track references are in use at once,
    // which relies on addTrack() leaving earlier references valid.
    for (int bar = 0; bar < 16; ++bar) {
        Song::add(shake, parseSteps("x? . x . x? . x .", 4.0 * bar, 0.5, 0.6f));
        // Steps 2, 6 and 7 fall on beats 1, 3 and 3.5 of the bar. The pitch is set by hand, as the
        // pattern gives none.
        for (Note n : parseSteps(". . x . . . x x?", 4.0 * bar, 0.5, 0.5f)) {
            n.midi = 76;
            wood.notes.push_back(n);
        }
    }
    Track& kick = song.addTrack("kick", toyKick, 0.5f, 0.0f, 0.0f);
    // Bars 8 to 15 only, so the kick enters at beat 32 together with the lead, on beats 0 and 2 of
    // each bar.
    for (int bar = 8; bar < 16; ++bar) Song::add(kick, parseSteps("x . . . x . . .", 4.0 * bar, 0.5, 0.7f));

    return song.render(true);
}

}  // namespace soundgen
