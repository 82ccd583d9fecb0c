// Step-pattern text for writing music by hand. A pattern is a row of tokens, one per step:
//   "C5"  a note (sharps "F#4", flats "Bb3")      "C4+E4+G4"  a chord
//   "."   a rest                                   "-"         hold the previous note one more step
//   "x"   a hit for drum tracks (plays middle C)   "|"         a bar line, ignored
// A trailing "!" accents a step and "?" softens it.
#pragma once

#include <string_view>
#include <vector>

namespace soundgen {

/// One note on the beat grid.
struct Note {
    double beat;     ///< start, in beats from the start of the song
    double beats;    ///< held length in beats
    double midi;     ///< MIDI note number
    float velocity;  ///< 0..1
};

/// MIDI number of a note name such as "C4" (60), "F#4" or "Bb3"; -1 if it is not a note.
int noteNumber(std::string_view name);

/// Parses a step pattern starting at startBeat with each token lasting stepBeats.
std::vector<Note> parseSteps(std::string_view text, double startBeat, double stepBeats,
                             float velocity = 0.8f);

}  // namespace soundgen
