/*
 * Exposes the category table to the field visitor, as the list "Types".
 */
#include "src/content/ContentTypesAsset.h"

#include "engine/data/FieldCodecs.h"

void ContentTypesAsset::fields(engine::Fields& f) { f("Types", Types); }
