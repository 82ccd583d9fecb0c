// Writes float channels as an OGG Vorbis file through libvorbisenc. The stream serial number
// is given by the caller (not random), so the same samples always give the same bytes.
#pragma once

#include <string>
#include <vector>

#include "signal.h"

namespace soundgen {

/// Encodes channels (1 or 2, equal length) at the given Vorbis quality (-0.1 .. 1.0); false on error.
bool writeOgg(const std::string& path, const std::vector<const Signal*>& channels, float quality, int serial);

}  // namespace soundgen
