// Peak limiter: keeps music peaks under a ceiling without audible pumping. It looks a few
// milliseconds ahead so the gain is already down when a marimba transient arrives, and can
// treat the buffer as a circle so a looping track has no seam in its gain either.
#pragma once

#include <vector>

#include "signal.h"

namespace soundgen {

/// Limits the peaks of all channels together to `ceiling` (linear); `circular` treats the end as
/// joined to the start.
void limitPeaks(std::vector<Signal*> channels, float ceiling, bool circular);

}  // namespace soundgen
