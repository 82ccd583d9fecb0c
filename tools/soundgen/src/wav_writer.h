// Writes 16-bit PCM WAV files; used with --wav to inspect sounds in any editor.
#pragma once

#include <string>
#include <vector>

#include "signal.h"

namespace soundgen {

/// Writes channels (equal length) as 16-bit WAV at kSampleRate; false on error.
bool writeWav(const std::string& path, const std::vector<const Signal*>& channels);

}  // namespace soundgen
