// The sequencer: tracks of notes on a beat grid, each played by an Instrument, panned and sent
// to a shared echo and reverb, mixed to stereo. A song renders either once (jingles, with
// their ringing tail) or as a loop, where everything that rings past the end, including the
// echo and reverb, is folded back onto the start so the loop joins itself without a seam.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "instruments.h"
#include "pattern.h"
#include "signal.h"

namespace soundgen {

/// One instrument part.
struct Track {
    std::string name;
    Instrument instrument;
    float gain = 1.0f;
    float pan = 0.0f;         ///< -1 left .. +1 right
    float reverbSend = 0.1f;  ///< share of the signal sent to the reverb
    float echoSend = 0.0f;    ///< share sent to the tempo echo
    std::vector<Note> notes;
};

/// A piece of music of a fixed length in beats.
class Song {
public:
    /// Tempo in beats per minute and length in beats.
    Song(double bpm, double lengthBeats);

    /// Adds a track and returns it so notes can be appended (the reference stays valid).
    Track& addTrack(std::string name, Instrument instrument, float gain, float pan, float reverbSend,
                    float echoSend = 0.0f);
    /// Appends notes to a track.
    static void add(Track& track, const std::vector<Note>& notes);
    /// Seconds per beat.
    double beatSeconds() const { return 60.0 / bpm_; }
    /// Length of the loop in samples (exact when the tempo divides the sample rate evenly).
    std::size_t lengthSamples() const;
    /// Renders the song; with loop the result is exactly lengthSamples() long and seamless,
    /// otherwise it runs on until the last note has rung out.
    Stereo render(bool loop) const;

private:
    double bpm_;
    double lengthBeats_;
    std::deque<Track> tracks_;  // a deque keeps references from addTrack valid
};

}  // namespace soundgen
