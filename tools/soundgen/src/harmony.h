// Chord helpers for writing the tunes: a progression is a row of chord names, one per bar
// ("C Am F G"), with two chords sharing a bar written "F,G". Parts are written as step
// templates that are played over each chord, so a bass line or an arpeggio is one short string.
#pragma once

#include <string_view>
#include <vector>

#include "pattern.h"

namespace soundgen {

/// Chord tones of a name like "C", "Am", "G7", "Bb" voiced between B3 and A#4, lowest first.
std::vector<int> chordTones(std::string_view name);

/// Root of a chord name as a bass note between C2 and B2.
int chordRoot(std::string_view name);

/// Bass line: per eighth step "1" root, "3" third, "5" fifth, "8" octave, "." rest, "-" hold.
std::vector<Note> bassFromChords(std::string_view progression, double startBeat, std::string_view bar,
                                 float velocity);

/// Chord part: per eighth step "c" the whole chord, "1".."4" one chord tone (4 = lowest an
/// octave up), "." rest, "-" hold; octave shifts the voicing.
std::vector<Note> chordsFromChords(std::string_view progression, double startBeat, std::string_view bar,
                                   float velocity, int octave = 0);

}  // namespace soundgen
