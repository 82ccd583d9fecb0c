// AnimatedChannels: named floats written by animation clips for properties that no layer
// has claimed (a UI alpha, a renderer colour "_Color.r/g/b/a"...). Other components read
// them in LateUpdate or when drawing; clips write them after Update. Added to an object on
// demand by the first clip that animates such a property.
#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class AnimatedChannels final : public Component {
public:
    static constexpr const char* TypeName = "AnimatedChannels";

    /// The channel's value, or `fallback` when no clip has written it.
    float Get(const std::string& name, float fallback = 0) const;
    bool Has(const std::string& name) const { return _values.count(name) != 0; }
    void Set(const std::string& name, float value);
    /// "<prefix>.r/.g/.b/.a" as a colour, each missing channel taken from `fallback`.
    Color GetColor(const std::string& prefix, const Color& fallback = Color()) const;
    /// Increases on every write, so readers can skip unchanged frames.
    std::uint64_t version() const { return _version; }

private:
    std::map<std::string, float> _values;
    std::uint64_t _version = 0;
};

}  // namespace engine
