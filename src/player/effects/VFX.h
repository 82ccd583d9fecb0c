// VFX: emits a one-shot effect asset at a world point.
//
// Awaiting the effects system: until it exists, Emit only writes a log line (once per
// effect asset) and shows nothing. Callers already make the calls they will keep.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace VFX {

/// Plays the effect asset at `position` (for now: logs the request, shows nothing).
void Emit(const std::string& effectAssetPath, engine::Vec3 position);

}  // namespace VFX
