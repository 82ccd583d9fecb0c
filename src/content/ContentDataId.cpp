/*
 * Exposes an item reference to the field visitor through its single key, "Id".
 */
#include "src/content/ContentDataId.h"

#include "engine/data/FieldCodecs.h"

void ContentDataId::fields(engine::Fields& f) { f("Id", Id); }
