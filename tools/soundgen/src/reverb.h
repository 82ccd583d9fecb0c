// A small room reverb (parallel damped combs into series allpasses, in the classic Schroeder /
// Freeverb layout). Used lightly: it gives the toy-like sounds a little air.
#pragma once

#include <vector>

#include "signal.h"

namespace soundgen {

/// Mono-in, mono-out reverb; build two with different spreads for stereo.
class Reverb {
public:
    /// roomSize 0..1 sets the decay, damping 0..1 darkens the tail, spread offsets delay lengths.
    Reverb(float roomSize, float damping, int spread);
    /// Processes one sample and returns the wet signal only.
    float process(float x);

private:
    struct Comb {
        std::vector<float> buffer;
        std::size_t index = 0;
        float store = 0.0f;
    };
    struct Allpass {
        std::vector<float> buffer;
        std::size_t index = 0;
    };
    std::vector<Comb> combs_;
    std::vector<Allpass> allpasses_;
    float feedback_;
    float damping_;
};

/// Adds a mono reverb to a signal, growing it by tailSeconds.
void addReverb(Signal& signal, float wet, float roomSize, double tailSeconds);

}  // namespace soundgen
