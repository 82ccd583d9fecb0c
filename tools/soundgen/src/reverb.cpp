// Reverb implementation.
#include "reverb.h"

namespace soundgen {

// Feedback must stay below 1 or the tail would grow: roomSize 0.5 gives 0.84 and 1.0 gives 0.98.
Reverb::Reverb(float roomSize, float damping, int spread)
    : feedback_(0.7f + 0.28f * roomSize), damping_(damping * 0.4f) {
    // Unequal lengths keep the echoes from piling up on one pitch. With spread added, even the
    // shortest buffer, 341, must keep at least one sample, because process takes the index modulo
    // its size.
    for (int length : {1116, 1188, 1277, 1356, 1422, 1491}) {
        Comb c;
        c.buffer.assign(static_cast<std::size_t>(length + spread), 0.0f);
        combs_.push_back(std::move(c));
    }
    for (int length : {556, 441, 341}) {
        Allpass a;
        a.buffer.assign(static_cast<std::size_t>(length + spread), 0.0f);
        allpasses_.push_back(std::move(a));
    }
}

float Reverb::process(float x) {
    const float input = x * 0.05f;
    float out = 0.0f;
    for (Comb& c : combs_) {
        const float y = c.buffer[c.index];
        // This low-pass sits inside the feedback loop, so high frequencies lose more on every
        // pass.
        c.store = y * (1.0f - damping_) + c.store * damping_;
        c.buffer[c.index] = input + c.store * feedback_;
        c.index = (c.index + 1) % c.buffer.size();
        out += y;
    }
    for (Allpass& a : allpasses_) {
        const float buffered = a.buffer[a.index];
        // The buffer must be written before out is replaced below, since both need the incoming
        // value.
        a.buffer[a.index] = out + buffered * 0.5f;
        a.index = (a.index + 1) % a.buffer.size();
        out = buffered - out;
    }
    return out;
}

void addReverb(Signal& signal, float wet, float roomSize, double tailSeconds) {
    const std::size_t dry = signal.size();
    signal.resize(dry + toSamples(tailSeconds), 0.0f);
    Reverb reverb(roomSize, 0.5f, 0);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // Past the dry part the reverb is fed silence, so its stored echoes ring out into the
        // added tail.
        const float x = i < dry ? signal[i] : 0.0f;
        signal[i] = x + wet * reverb.process(x);
    }
}

}  // namespace soundgen
