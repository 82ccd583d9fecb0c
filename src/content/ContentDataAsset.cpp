/*
 * Exposes the item table to the field visitor as one list, "Data".
 */
#include "src/content/ContentDataAsset.h"

#include "engine/data/FieldCodecs.h"

void ContentDataAsset::fields(engine::Fields& f) { f("Data", Data); }
