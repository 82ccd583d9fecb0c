// Named channel storage.
#include "engine/anim/AnimatedChannels.h"

namespace engine {

// Reads look a name up without inserting it, so a missing channel yields the caller's fallback;
// writes create the channel and raise the version even when the value stays the same.
float AnimatedChannels::Get(const std::string& name, float fallback) const {
    auto it = _values.find(name);
    return it == _values.end() ? fallback : it->second;
}

void AnimatedChannels::Set(const std::string& name, float value) {
    _values[name] = value;
    ++_version;
}

Color AnimatedChannels::GetColor(const std::string& prefix, const Color& fallback) const {
    return Color(Get(prefix + ".r", fallback.r), Get(prefix + ".g", fallback.g),
                 Get(prefix + ".b", fallback.b), Get(prefix + ".a", fallback.a));
}

}  // namespace engine
