/*
 * Exposes the level table to the field visitor, as the list "Levels".
 */
#include "src/content/ContentLevelAsset.h"

#include "engine/data/FieldCodecs.h"

void ContentLevelAsset::fields(engine::Fields& f) { f("Levels", Levels); }
