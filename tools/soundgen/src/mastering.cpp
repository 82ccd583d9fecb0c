// Final level stage implementation.
#include "mastering.h"

#include <algorithm>
#include <cmath>

#include "dynamics.h"
#include "effects.h"
#include "loudness.h"

namespace soundgen {

namespace {

constexpr double kPaddingSeconds = 0.004;

float fromDb(double db) {
    return static_cast<float>(std::pow(10.0, db / 20.0));
}

}  // namespace

void masterEffect(Signal& signal, bool loop, const MasterTargets& targets) {
    removeDc(signal);
    if (!loop) fadeEdges(signal, 0.002, 0.012);
    const Levels before = measure({&signal});
    const double toTarget = targets.effectLufs - before.momentaryMaxLufs;
    const double toCeiling = targets.ceilingDb - before.peakDb + targets.maxLimitingDb;
    applyGain(signal, fromDb(std::min(toTarget, toCeiling)));
    limitPeaks({&signal}, fromDb(targets.ceilingDb), loop);
    if (!loop) {
        fadeEdges(signal, 0.002, 0.012);
        // A few milliseconds of silence at both ends: the Vorbis coder smears a little of the
        // first attack onto the very first samples otherwise, which a player hears as a tick.
        signal.insert(signal.begin(), toSamples(kPaddingSeconds), 0.0f);
        signal.resize(signal.size() + toSamples(kPaddingSeconds), 0.0f);
    }
}

void masterMusic(Stereo& music, const MasterTargets& targets) {
    removeDc(music.left);
    removeDc(music.right);
    // Limiting lowers the loudness a little, so level, limit and level again.
    for (int round = 0; round < 3; ++round) {
        const Levels levels = measure({&music.left, &music.right});
        const float gain = fromDb(targets.musicLufs - levels.integratedLufs);
        applyGain(music.left, gain);
        applyGain(music.right, gain);
        limitPeaks({&music.left, &music.right}, fromDb(targets.ceilingDb), true);
    }
}

}  // namespace soundgen
