// Step-pattern parser.
#include "pattern.h"

#include <cctype>
#include <cstdio>
#include <string>

namespace soundgen {

namespace {

// Bar lines only help the eye, so they separate tokens just like spaces.
bool isGap(char c) {
    // The cast matters because isspace is undefined for negative char values.
    return c == '|' || std::isspace(static_cast<unsigned char>(c));
}

}  // namespace

// Reads a letter in either case, an optional # or b, then an octave that may be negative. Anything
// left over, or a missing octave, gives -1.
int noteNumber(std::string_view name) {
    if (name.empty()) return -1;
    // Semitones above C, since octave numbers change at C; that is why A and B hold the largest
    // values.
    static constexpr int kOffsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return -1;
    int semitone = kOffsets[letter - 'A'];
    std::size_t i = 1;
    if (i < name.size() && name[i] == '#') {
        ++semitone;
        ++i;
    } else if (i < name.size() && name[i] == 'b') {
        --semitone;
        ++i;
    }
    if (i >= name.size()) return -1;
    int octave = 0;
    bool negative = false;
    if (name[i] == '-') {
        negative = true;
        ++i;
    }
    if (i >= name.size()) return -1;
    for (; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return -1;
        octave = octave * 10 + (name[i] - '0');
    }
    if (negative) octave = -octave;
    // The added octave makes C4 equal (4 + 1) * 12 + 0 = 60. Bb3 gives 48 + 11 - 1 = 58.
    return (octave + 1) * 12 + semitone;
}

std::vector<Note> parseSteps(std::string_view text, double startBeat, double stepBeats, float velocity) {
    std::vector<Note> notes;
    std::vector<std::size_t> sounding;  // indices in `notes` of the step that "-" extends
    double beat = startBeat;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && isGap(text[pos])) ++pos;
        if (pos >= text.size()) break;
        std::size_t end = pos;
        while (end < text.size() && !isGap(text[end])) ++end;
        std::string token(text.substr(pos, end - pos));
        pos = end;

        float v = velocity;
        // The length test leaves a lone "!" or "?" intact, so it is reported as an unknown step.
        // At velocity 0.8 an accent gives 1.0 and a softened step 0.48.
        if (token.size() > 1 && token.back() == '!') {
            v = std::min(1.0f, velocity * 1.25f);
            token.pop_back();
        } else if (token.size() > 1 && token.back() == '?') {
            v = velocity * 0.6f;
            token.pop_back();
        }

        if (token == "-") {
            // Every note of a held chord grows together. After a rest the list is empty, so a hold
            // simply extends the silence.
            for (std::size_t index : sounding) notes[index].beats += stepBeats;
        } else if (token == ".") {
            sounding.clear();
        } else {
            sounding.clear();
            std::size_t start = 0;
            // The <= lets a trailing plus, as in "C4+", produce an empty part that is reported
            // rather than silently dropped.
            while (start <= token.size()) {
                std::size_t plus = token.find('+', start);
                if (plus == std::string::npos) plus = token.size();
                const std::string part = token.substr(start, plus - start);
                const int midi = (part == "x" || part == "X") ? 60 : noteNumber(part);
                if (midi < 0) {
                    std::fprintf(stderr, "soundgen: ignoring unknown step '%s'\n", part.c_str());
                } else {
                    sounding.push_back(notes.size());
                    // An uppercase X plays at full velocity whatever the accent marks say.
                    notes.push_back({beat, stepBeats, static_cast<double>(midi), part == "X" ? 1.0f : v});
                }
                start = plus + 1;
            }
        }
        // Time advances for unknown tokens too, so a typo does not shift the notes after it.
        beat += stepBeats;
    }
    return notes;
}

}  // namespace soundgen
