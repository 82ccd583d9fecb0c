// Decodes an OGG Vorbis file back to float channels, so the generator can check what the game
// will actually hear (lossy coding can move peaks a little).
#pragma once

#include <string>
#include <vector>

#include "signal.h"

namespace soundgen {

/// Decoded file: one Signal per channel, empty on error.
std::vector<Signal> readOgg(const std::string& path);

}  // namespace soundgen
