// Sequencer implementation.
#include "song.h"

#include <cmath>

#include "oscillators.h"
#include "random.h"
#include "reverb.h"

namespace soundgen {

namespace {

// Extra seconds rendered past the song's length so that late notes have room to ring. A loop folds
// them back onto its start, and a one-shot trims them to the last audible sample.
constexpr double kTailSeconds = 3.0;

// Runs a stateful per-sample process over a buffer. For a loop it goes round twice and keeps the
// second lap, so the state at the start is what the end of the loop left behind.
template <class Fn>
Signal processLap(const Signal& in, bool loop, Fn&& fn) {
    // The same fn object serves both laps, so any state it holds carries over from the first to
    // the second. A loop therefore calls it 2n times and throws the first n results away.
    const std::size_t n = in.size();
    Signal out(n, 0.0f);
    if (!loop) {
        for (std::size_t i = 0; i < n; ++i) out[i] = fn(in[i]);
        return out;
    }
    for (std::size_t lap = 0; lap < 2; ++lap) {
        for (std::size_t i = 0; i < n; ++i) {
            const float y = fn(in[i]);
            if (lap == 1) out[i] = y;
        }
    }
    return out;
}

// Adds the part of a buffer beyond `length` onto its start, then cuts it to `length`.
void foldTail(Signal& s, std::size_t length) {
    // The modulo lets a tail longer than the loop wrap more than once: with length 100, sample 250
    // lands on 50. Length must be above zero, and only samples past it are read as sources, so no
    // folded value is added twice.
    for (std::size_t i = length; i < s.size(); ++i) s[i % length] += s[i];
    s.resize(length);
}

}  // namespace

Song::Song(double bpm, double lengthBeats) : bpm_(bpm), lengthBeats_(lengthBeats) {}

Track& Song::addTrack(std::string name, Instrument instrument, float gain, float pan, float reverbSend,
                      float echoSend) {
    Track t;
    t.name = std::move(name);
    t.instrument = std::move(instrument);
    t.gain = gain;
    t.pan = pan;
    t.reverbSend = reverbSend;
    t.echoSend = echoSend;
    tracks_.push_back(std::move(t));
    return tracks_.back();
}

// Notes may arrive in any order, since render() places each by its own beat. The source must not
// be the track's own list, because insert cannot take a range from the vector it is growing.
void Song::add(Track& track, const std::vector<Note>& notes) {
    track.notes.insert(track.notes.end(), notes.begin(), notes.end());
}

std::size_t Song::lengthSamples() const {
    return toSamples(lengthBeats_ * beatSeconds());
}

Stereo Song::render(bool loop) const {
    const std::size_t length = lengthSamples();
    const std::size_t buffer = length + toSamples(kTailSeconds);
    Stereo dry{Signal(buffer, 0.0f), Signal(buffer, 0.0f)};
    Signal reverbBus(buffer, 0.0f);
    Signal echoBus(buffer, 0.0f);

    for (std::size_t t = 0; t < tracks_.size(); ++t) {
        const Track& track = tracks_[t];
        Signal part(buffer, 0.0f);
        // The seed depends only on the track's position, so renders repeat, but putting a new
        // track ahead of others changes their velocity variation.
        Random humanise(1000 + t);
        for (std::size_t n = 0; n < track.notes.size(); ++n) {
            const Note& note = track.notes[n];
            // A draw of 0.5 turns a velocity of 0.8 into 0.8 * 1.03 = 0.824.
            const float velocity = note.velocity * static_cast<float>(1.0 + 0.06 * humanise.bipolar());
            // The last argument gives each note its own seed, distinct across tracks while a track
            // has fewer than 100003 notes. Note 5 of track 2 gets 200011.
            const Signal voice =
                track.instrument(midiToHz(note.midi), note.beats * beatSeconds(), velocity, t * 100003 + n);
            mixAt(part, voice, toSamples(note.beat * beatSeconds()));
        }
        // Whatever length the mixing left, the loop below indexes exactly `buffer` samples.
        part.resize(buffer);
        // Constant-power pan.
        const double angle = (track.pan + 1.0) * kPi / 4.0;
        // Pan 0 gives both sides about 0.707 of the gain, and pan -1 gives the left all of it. The
        // squares of the two factors add up to the gain squared.
        const float left = static_cast<float>(std::cos(angle)) * track.gain;
        const float right = static_cast<float>(std::sin(angle)) * track.gain;
        for (std::size_t i = 0; i < buffer; ++i) {
            dry.left[i] += part[i] * left;
            dry.right[i] += part[i] * right;
            // The sends are taken after gain but before pan, so both buses are mono and a track's
            // pan moves only its dry signal.
            reverbBus[i] += part[i] * track.gain * track.reverbSend;
            echoBus[i] += part[i] * track.gain * track.echoSend;
        }
    }

    // Folding must come before the effects: processLap() treats the buffer size as one lap, so an
    // unfolded bus would go round late by the length of the tail.
    if (loop) {
        foldTail(dry.left, length);
        foldTail(dry.right, length);
        foldTail(reverbBus, length);
        foldTail(echoBus, length);
    }

    // Tempo echo: a dotted eighth on the left and a plain eighth on the right for width.
    auto echoLine = [&](double beats) {
        // The delay is the size of this ring buffer: 0.75 beats at 108 BPM is 18375 samples. It
        // must come to at least one sample, as the index wraps by that size.
        Signal line(toSamples(beats * beatSeconds()), 0.0f);
        std::size_t index = 0;
        return processLap(echoBus, loop, [line, index](float x) mutable {
            const float delayed = line[index];
            // Feeding back 0.4 makes successive repeats 1, 0.4, 0.16 and so on. Only the delayed
            // signal is returned, because the dry part is already in the mix.
            line[index] = x + 0.4f * delayed;
            index = (index + 1) % line.size();
            return delayed;
        });
    };
    const Signal echoLeft = echoLine(0.75);
    const Signal echoRight = echoLine(0.5);

    // Each side needs its own instance, captured by reference below, so its state lasts through
    // both laps and never mixes with the other side's.
    Reverb roomLeft(0.55f, 0.5f, 0);
    Reverb roomRight(0.55f, 0.5f, 23);
    const Signal wetLeft = processLap(reverbBus, loop, [&](float x) { return roomLeft.process(x); });
    const Signal wetRight = processLap(reverbBus, loop, [&](float x) { return roomRight.process(x); });

    Stereo out = std::move(dry);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out.left[i] += wetLeft[i] + 0.5f * echoLeft[i];
        out.right[i] += wetRight[i] + 0.5f * echoRight[i];
    }
    if (!loop) {
        // Trim the silent end of the tail.
        std::size_t last = out.size();
        // Both channels must be quiet before a sample is dropped, which keeps them equally long.
        // An entirely silent song ends up empty.
        while (last > 0 && std::fabs(out.left[last - 1]) < 1e-4f && std::fabs(out.right[last - 1]) < 1e-4f)
            --last;
        out.left.resize(last);
        out.right.resize(last);
    }
    return out;
}

}  // namespace soundgen
