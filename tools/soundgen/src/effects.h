// Whole-buffer effects: edge fades, saturation, echo and the crossfade that turns a stretch of
// steady sound (fuse hiss, fan) into a seamless loop.
#pragma once

#include <cstddef>

#include "signal.h"

namespace soundgen {

/// Raised-cosine fade-in and fade-out so a sound never starts or stops on a step (a click).
void fadeEdges(Signal& signal, double fadeInSeconds, double fadeOutSeconds);

/// Gentle saturation: roughly linear for small values, rounds off towards +-1.
float softClip(float x);

/// Adds echoes at delaySeconds with the given feedback; the buffer grows by tailSeconds.
void addEcho(Signal& signal, double delaySeconds, float feedback, float wet, double tailSeconds);

/// Cuts `signal` (which must be at least loopLength + crossfade long) to loopLength samples whose
/// end runs straight into the start: the first `crossfade` samples blend in the material that
/// followed the loop end, with an equal-power curve suited to noisy sounds.
Signal makeSeamlessLoop(const Signal& signal, std::size_t loopLength, std::size_t crossfade);

/// Shortens a sound to `seconds`, fading out over the last `fadeSeconds` (a long ring would
/// otherwise keep an effect on a mixer channel for nothing).
void cutWithFade(Signal& signal, double seconds, double fadeSeconds);

/// Removes any constant offset (a DC bias makes the first and last samples jump).
void removeDc(Signal& signal);

}  // namespace soundgen
