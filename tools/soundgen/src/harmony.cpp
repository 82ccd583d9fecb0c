// Chord helper implementation.
#include "harmony.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace soundgen {

namespace {

// Text becomes notes in two stages: spans turns the progression into chords with step counts, then
// fromSteps plays the step template over each of them. The bass and chord functions differ only in
// the callback that turns a chord and a token into pitches. chordTones and chordRoot both build on
// pitchClass, so a root name is read the same way in either part.
struct Span {
    std::string chord;
    int steps;  // eighth-note steps
};

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : text) {
        // Splitting on a space also accepts newlines and tabs, so a progression may span several
        // lines. Empty pieces are dropped, which makes repeated separators harmless.
        if (c == separator || (separator == ' ' && (c == '\n' || c == '\t'))) {
            if (!current.empty()) parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) parts.push_back(current);
    return parts;
}

// Each bar holds eight eighth-steps; a bar of two chords gives each one four.
std::vector<Span> spans(std::string_view progression) {
    std::vector<Span> out;
    for (const std::string& bar : split(progression, ' ')) {
        const std::vector<std::string> chords = split(bar, ',');
        // Integer division fills the bar only if the chord count divides eight: one chord gets 8
        // steps, two get 4 each.
        for (const std::string& c : chords) out.push_back({c, 8 / static_cast<int>(chords.size())});
    }
    return out;
}

int pitchClass(std::string_view name) {
    // Keeps the letter and an optional accidental, so "Bbm7" is looked up as "Bb4". The octave is
    // there only to complete the note name, and the modulo removes it again. A negative result
    // falls back to 0, which is C.
    const int midi = noteNumber(
        std::string(name.substr(0, name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1)) + "4");
    return midi < 0 ? 0 : midi % 12;
}

std::vector<Note> fromSteps(std::string_view progression, double startBeat, std::string_view bar,
                            float velocity, auto&& pitchesFor) {
    const std::vector<std::string> steps = split(bar, ' ');
    std::vector<Note> notes;
    std::vector<std::size_t> sounding;
    double beat = startBeat;
    for (const Span& span : spans(progression)) {
        for (int s = 0; s < span.steps; ++s, beat += 0.5) {
            // s restarts with every chord, so the template does too: a chord lasting four steps
            // plays only the first four tokens, and a shorter template repeats. The template must
            // hold at least one token, because its size is the modulus.
            const std::string& token = steps[static_cast<std::size_t>(s) % steps.size()];
            if (token == "-") {
                // A hold lengthens the notes that are sounding, even across a chord change, where
                // the old pitches continue. After a rest the list is empty and a hold does
                // nothing.
                for (std::size_t i : sounding) notes[i].beats += 0.5;
                continue;
            }
            sounding.clear();
            if (token == ".") continue;
            for (int midi : pitchesFor(span.chord, token)) {
                // Indices are stored rather than pointers, since push_back may move the notes.
                sounding.push_back(notes.size());
                notes.push_back({beat, 0.5, static_cast<double>(midi), velocity});
            }
        }
    }
    return notes;
}

}  // namespace

std::vector<int> chordTones(std::string_view name) {
    const int root = pitchClass(name);
    const std::string_view quality =
        name.substr(name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1);
    std::vector<int> intervals = {0, 4, 7};
    if (quality.starts_with("m")) intervals[1] = 3;
    if (quality.ends_with("7")) intervals.push_back(10);
    std::vector<int> tones;
    for (int interval : intervals) {
        // Each tone is folded into 59..70 on its own, so the root need not be lowest: Am gives 69,
        // 60 and 64, sorted to 60, 64, 69.
        int midi = 48 + (root + interval) % 12;
        while (midi < 59) midi += 12;  // keep every voicing in one comfortable octave
        tones.push_back(midi);
    }
    std::sort(tones.begin(), tones.end());
    return tones;
}

int chordRoot(std::string_view name) {
    return 36 + pitchClass(name);
}

std::vector<Note> bassFromChords(std::string_view progression, double startBeat, std::string_view bar,
                                 float velocity) {
    return fromSteps(progression, startBeat, bar, velocity,
                     [](const std::string& chord, const std::string& token) {
                         const int root = chordRoot(chord);
                         const bool minor = chord.size() > 1 && chord.find('m') != std::string::npos;
                         if (token == "1") return std::vector<int>{root};
                         if (token == "3") return std::vector<int>{root + (minor ? 3 : 4)};
                         if (token == "5") return std::vector<int>{root + 7};
                         if (token == "8") return std::vector<int>{root + 12};
                         std::fprintf(stderr, "soundgen: unknown bass step '%s'\n", token.c_str());
                         // No pitches means the step sounds like a rest, since the previous notes
                         // have already been released.
                         return std::vector<int>{};
                     });
}

std::vector<Note> chordsFromChords(std::string_view progression, double startBeat, std::string_view bar,
                                   float velocity, int octave) {
    return fromSteps(progression, startBeat, bar, velocity,
                     [octave](const std::string& chord, const std::string& token) {
                         std::vector<int> tones = chordTones(chord);
                         for (int& t : tones) t += 12 * octave;
                         if (token == "c") return tones;
                         // Only the first character counts: "1" gives index 0 and "4" gives 3. The
                         // latter is the lowest tone an octave up, so the added seventh of a
                         // four-note chord is not addressed by that digit.
                         const int index = token.empty() ? 0 : token[0] - '1';
                         if (index >= 0 && index < 3)
                             return std::vector<int>{tones[static_cast<std::size_t>(index)]};
                         if (index == 3) return std::vector<int>{tones[0] + 12};
                         std::fprintf(stderr, "soundgen: unknown chord step '%s'\n", token.c_str());
                         return std::vector<int>{};
                     });
}

}  // namespace soundgen
