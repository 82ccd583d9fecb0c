// The colour grade assets. A LUTAsset names the lookup texture the game reads (`LUT`, a
// strip of N squares of N x N, see engine::PostLut) and keeps what it was made from: a
// template of tone keys (`Template`: named keys at a brightness 0..255) and colour sets
// (`Colors`: one tint per key). tools/gen_luts.py turns the authoring data into the
// texture; the running game reads `LUT` only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/FieldsFwd.h"

namespace Tavro::LUT {

struct LUTTemplateElement {
    std::string Name;
    int Value = 0;  // a brightness key, 0..255
    void fields(engine::Fields& f);
};

struct LUTTemplateAsset {
    std::vector<LUTTemplateElement> Elements;
    void fields(engine::Fields& f);
};

struct LUTColorAsset {
    std::vector<engine::Color> Values;  // one per template element
    void fields(engine::Fields& f);
};

struct LUTAsset {
    std::string Template;  // the template asset's name ("luts/ToneKeys")
    std::vector<LUTColorAsset> Colors;
    std::string LUT;       // the lookup texture ("luts/Treasure.png")
    void fields(engine::Fields& f);

    /// Loads "<name>.json" once; a missing or broken file is logged and gives an empty
    /// asset (no grade).
    static std::shared_ptr<LUTAsset> Load(const std::string& name);
};

}  // namespace Tavro::LUT
