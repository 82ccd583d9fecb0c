#include "src/player/effects/VFX.h"

#include <set>

#include "engine/core/Log.h"

namespace VFX {

void Emit(const std::string& effectAssetPath, engine::Vec3 /*position*/) {
    if (effectAssetPath.empty()) return;
    // Placeholder until the effects system arrives: note each effect once, draw nothing.
    static std::set<std::string> noted;
    if (noted.insert(effectAssetPath).second)
        engine::Log::Info("VFX: effect '" + effectAssetPath + "' requested (effects system not built yet)");
}

}  // namespace VFX
