/*
 * Ties the members of the lookup-table assets to named data fields, and loads a LUTAsset by name
 * through the engine's asset loader.
 */
#include "src/scene/lut/LUTAsset.h"

#include "engine/data/Assets.h"
#include "engine/data/FieldCodecs.h"

namespace Tavro::LUT {

// The strings are the keys used for the data, so renaming one also means changing the data that
// uses it.
void LUTTemplateElement::fields(engine::Fields& f) { f("Name", Name)("Value", Value); }
void LUTTemplateAsset::fields(engine::Fields& f) { f("Elements", Elements); }
void LUTColorAsset::fields(engine::Fields& f) { f("Values", Values); }
void LUTAsset::fields(engine::Fields& f) { f("Template", Template)("Colors", Colors)("LUT", LUT); }

std::shared_ptr<LUTAsset> LUTAsset::Load(const std::string& name) { return engine::Assets::LoadData<LUTAsset>(name); }

}  // namespace Tavro::LUT
