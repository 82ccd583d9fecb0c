// The in-level tune. Form A B A' C, eight bars each: a hooky chiptune melody over marimba
// off-beat chords and a bouncing octave bass; B lifts into arpeggios; C is a softer bell
// bridge over a pad that climbs back into A. 108 BPM makes a beat exactly 24500 samples, so
// every note starts on a whole sample and the loop is exactly 128 beats long.
#include "drums.h"
#include "harmony.h"
#include "instruments.h"
#include "song.h"
#include "tunes.h"

namespace soundgen {

namespace {

// Eight entries for eight bars. The comma puts F and G into one entry, so the seventh bar changes
// chord without lengthening the section.
constexpr const char* kProgressionA = "C Am F G C Am F,G C";
constexpr const char* kProgressionB = "F G Em Am F G C G7";
constexpr const char* kProgressionC = "Am F C G Am F Dm G";

// Eight half-beat steps to a bar, so the 64 steps fill exactly 32 beats. A step added or dropped
// would shift everything after it against the chords and drums.
constexpr const char* kMelodyA =
    "C5 . E5 G5 - . E5 . | A5 - G5 . E5 . C5 . | F5 . A5 C6 - . A5 . | G5 - - . D5 . G5 . |"
    "C5 . E5 G5 - . C6 . | B5 A5 G5 . E5 . A5 . | F5 . A5 . G5 . B5 . | C6 - - - . . G5 . ";
// Same as kMelodyA except for the last two bars, which climb to D6 and end on a different pickup.
constexpr const char* kMelodyA2 =
    "C5 . E5 G5 - . E5 . | A5 - G5 . E5 . C5 . | F5 . A5 C6 - . A5 . | G5 - - . D5 . G5 . |"
    "C5 . E5 G5 - . C6 . | B5 A5 G5 . E5 . A5 . | A5 . C6 . B5 . D6 . | C6 - - - . G5 E5 . ";
// Played by both the lead and the bells, so an edit here changes the two together.
constexpr const char* kMelodyB =
    "A5 . C6 . A5 G5 F5 . | G5 . B5 . D6 - B5 . | G5 . B5 . E6 - D6 . | C6 - A5 - E5 - . . |"
    "F5 G5 A5 . C6 . A5 . | B5 . D6 . G5 . B5 . | C6 . G5 . E5 . G5 . | F5 - E5 - D5 - G5 . ";
// Shared by the bells and the marimba bridge lead, which play it in unison.
constexpr const char* kMelodyC =
    "E5 - - - C5 - E5 . | F5 - - - A5 - - . | G5 - - - E5 - C5 . | D5 - - - G5 - - . |"
    "A5 - - - C6 - A5 . | F5 - A5 - C6 - F6 . | E6 - D6 - C6 - A5 . | B5 - D6 - G5 - B4 . ";

// Repeats a one-bar drum pattern of sixteenth steps over `bars` bars.
std::vector<Note> drumBars(const char* bar, double startBeat, int bars, float velocity) {
    // Sixteen steps of 0.25 beats make the 4 beats by which each copy is moved on, so a longer
    // pattern would overlap the next bar. From beat 96, the third copy starts at 104.
    std::vector<Note> notes;
    for (int b = 0; b < bars; ++b) {
        auto one = parseSteps(bar, startBeat + 4.0 * b, 0.25, velocity);
        notes.insert(notes.end(), one.begin(), one.end());
    }
    return notes;
}

}  // namespace

Stereo mainTheme() {
    Song song(108.0, 128.0);
    // Start beats of the four sections, 32 beats apart. Patterns are placed by these offsets, so a
    // section's material must fit in 32 beats to stay clear of the next.
    constexpr double a = 0.0, b = 32.0, a2 = 64.0, c = 96.0;

    // No notes are added at c, so the lead rests through the bridge and leaves the tune to the
    // bells and marimba.
    Track& lead = song.addTrack("lead", chipLead, 0.55f, 0.0f, 0.12f, 0.18f);
    Song::add(lead, parseSteps(kMelodyA, a, 0.5, 0.8f));
    Song::add(lead, parseSteps(kMelodyB, b, 0.5, 0.85f));
    Song::add(lead, parseSteps(kMelodyA2, a2, 0.5, 0.8f));

    Track& bells = song.addTrack("bells", glockenspiel, 0.22f, 0.25f, 0.25f, 0.1f);
    Song::add(bells, parseSteps(kMelodyB, b, 0.5, 0.6f));
    // The notes are copies, raised by 12 semitones so the bells sound an octave above the lead
    // here. In B they double it at the same pitch.
    for (Note n : parseSteps(kMelodyA2, a2, 0.5, 0.5f)) {
        n.midi += 12;
        bells.notes.push_back(n);
    }
    Song::add(bells, parseSteps(kMelodyC, c, 0.5, 0.95f));

    Track& bridgeLead = song.addTrack("bridge lead", marimba, 0.5f, -0.15f, 0.2f, 0.15f);
    Song::add(bridgeLead, parseSteps(kMelodyC, c, 0.5, 0.7f));

    // The keys skip B, where the arpeggio track takes over the chords.
    Track& keys = song.addTrack("keys", marimba, 0.42f, -0.35f, 0.15f);
    Song::add(keys, chordsFromChords(kProgressionA, a, ". c . c . c . c", 0.55f));
    Song::add(keys, chordsFromChords(kProgressionA, a2, ". c . c . c . c", 0.55f));
    Song::add(keys, chordsFromChords(kProgressionC, c, "1 . 3 . 2 . 4 .", 0.5f));

    Track& arp = song.addTrack("arp", marimba, 0.38f, 0.35f, 0.15f);
    Song::add(arp, chordsFromChords(kProgressionB, b, "1 2 3 4 2 3 4 3", 0.6f));
    Song::add(arp, chordsFromChords(kProgressionA, a2, "4 . 3 . 4 . 3 .", 0.35f, 1));

    Track& pad = song.addTrack("pad", warmPad, 0.22f, 0.0f, 0.3f);
    Song::add(pad, chordsFromChords(kProgressionB, b, "c - - - - - - -", 0.4f));
    Song::add(pad, chordsFromChords(kProgressionC, c, "c - - - - - - -", 0.7f));

    Track& bass = song.addTrack("bass", softBass, 0.8f, 0.0f, 0.03f);
    Song::add(bass, bassFromChords(kProgressionA, a, "1 . 8 . 1 . 8 5", 0.85f));
    Song::add(bass, bassFromChords(kProgressionB, b, "1 . 5 . 8 . 5 .", 0.85f));
    Song::add(bass, bassFromChords(kProgressionA, a2, "1 . 8 . 1 . 8 5", 0.85f));
    Song::add(bass, bassFromChords(kProgressionC, c, "1 - - - 5 - - -", 0.75f));

    Track& kick = song.addTrack("kick", toyKick, 0.75f, 0.0f, 0.0f);
    // Steps 0 and 8 fall on beats 0 and 2 of the bar. The next two sections add step 11, a hit at
    // beat 2.75.
    Song::add(kick, drumBars("x . . . . . . . x . . . . . . .", a, 8, 0.9f));
    Song::add(kick, drumBars("x . . . . . . . x . . x . . . .", b, 8, 0.9f));
    Song::add(kick, drumBars("x . . . . . . . x . . x . . . .", a2, 8, 0.9f));
    // Starts at beat 112, leaving the first half of the bridge without kick, then gives one hit a
    // bar up to the loop point.
    Song::add(kick, drumBars("x . . . . . . . . . . . . . . .", c + 16.0, 4, 0.7f));

    Track& clap = song.addTrack("clap", softClap, 0.32f, 0.1f, 0.2f);
    // One call of 24 bars covers A, B and the second A, beats 0 to 96, with hits on beats 1 and 3
    // of each bar.
    Song::add(clap, drumBars(". . . . x . . . . . . . x . . .", a, 24, 0.8f));
    // Three bars only, beats 112 to 124, because the fill below takes the fourth. A count of 4
    // would lay the plain pattern over it.
    Song::add(clap, drumBars(". . . . . . . . . . . . x . . .", c + 16.0, 3, 0.6f));
    // The fill tightens from eighths to sixteenths and ends at beat 128, leading straight into the
    // repeat.
    Song::add(clap, parseSteps(". . . . . . . . x . x . x x x x", c + 28.0, 0.25, 0.55f));

    Track& shake = song.addTrack("shaker", shaker, 0.2f, 0.4f, 0.05f);
    // 32 bars of 4 beats span the whole loop, so the shaker runs on through every section.
    Song::add(shake, drumBars("x? x? x x? x? x? x x? x? x? x x? x? x? x x?", a, 32, 0.7f));

    Track& wood = song.addTrack("wood", woodClick, 0.3f, -0.45f, 0.1f);
    // Drum steps name no pitch, so each copied note is given a fixed one before it is stored.
    for (Note n : drumBars(". . . . x . . . . . . . x . . x?", c, 8, 0.6f)) {
        n.midi = 79;
        wood.notes.push_back(n);
    }

    // Looped rendering carries the ring of the last notes over onto beat 0.
    return song.render(true);
}

}  // namespace soundgen
