// MaterialPropertyBlock: named colours that override a shared material for one renderer
// only ("_Color" / "_DiffuseColor" for the base colour, "_TopColor", "_SpecColor",
// "_EmissionColor", or any scheme colour name), so recolouring one object never touches
// the material other objects share.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class MaterialPropertyBlock {
public:
    /// Sets a named colour; "_DiffuseColor" is another name of "_Color".
    void SetColor(const std::string& name, const Color& color) { _colors[Canonical(name)] = color; }
    /// The colour set under `name`, if any.
    std::optional<Color> GetColor(const std::string& name) const {
        auto it = _colors.find(Canonical(name));
        if (it == _colors.end()) return std::nullopt;
        return it->second;
    }
    bool HasColor(const std::string& name) const { return _colors.count(Canonical(name)) > 0; }
    void Remove(const std::string& name) { _colors.erase(Canonical(name)); }
    void Clear() { _colors.clear(); }
    bool empty() const { return _colors.empty(); }
    const std::map<std::string, Color>& colors() const { return _colors; }

    /// The name a colour is stored under (aliases folded).
    static std::string Canonical(const std::string& name) {
        return name == "_DiffuseColor" ? "_Color" : name;
    }

private:
    std::map<std::string, Color> _colors;
};

}  // namespace engine
