/*
 * Binds the members of the localisation assets to their stored keys; a key changed here no longer
 * matches the JSON files already written with the old one.
 */
#include "src/game/localisation/LocalisationAssets.h"

#include "engine/data/FieldCodecs.h"

void Tavro::Localisation::LocalisationData::fields(engine::Fields& f) { f("Id", Id)("Content", Content); }

void Tavro::Localisation::DataAsset::fields(engine::Fields& f) { f("LocalisationData", LocalisationData); }

void Tavro::Localisation::FontOverride::fields(engine::Fields& f) { f("Language", Language)("Asset", Asset); }

void Tavro::Localisation::FontsAsset::fields(engine::Fields& f) { f("DefaultAsset", DefaultAsset)("Overrides", Overrides); }

void Tavro::Localisation::IdsAsset::fields(engine::Fields& f) { f("Ids", Ids); }
