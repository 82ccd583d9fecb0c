// The game's music: a bouncy in-level loop and a calmer menu loop, both seamless stereo loops.
#pragma once

#include "signal.h"

namespace soundgen {

/// In-level background loop: 32 bars at 108 BPM in C major (about 71 s).
Stereo mainTheme();

/// Menu loop: 16 bars at 105 BPM in F major (about 37 s), gentler and sparser.
Stereo menuTheme();

}  // namespace soundgen
