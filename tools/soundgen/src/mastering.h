// Final level stage: every effect is brought to one momentary loudness (so a coin and a squish
// sit together without per-sound fiddling) and every music loop to one integrated loudness,
// with peaks held under a ceiling by the limiter.
#pragma once

#include "signal.h"

namespace soundgen {

/// Loudness goals for the final stage.
struct MasterTargets {
    double effectLufs = -15.0;   ///< momentary maximum of an effect
    double musicLufs = -16.0;    ///< integrated loudness of a music loop
    double ceilingDb = -1.5;     ///< sample peak ceiling before encoding
    double maxLimitingDb = 4.0;  ///< how far a spiky effect may be pushed into the limiter
};

/// Cleans up, fades (unless it loops) and levels one effect.
void masterEffect(Signal& signal, bool loop, const MasterTargets& targets);

/// Levels a stereo music loop; the limiter runs around the loop so the seam stays clean.
void masterMusic(Stereo& music, const MasterTargets& targets);

}  // namespace soundgen
