/*
 * Binds the Id member to the data key of the same name.
 */
#include "src/core/config/ContentTypeId.h"

#include "engine/data/FieldCodecs.h"

void ContentTypeId::fields(engine::Fields& f) { f("Id", Id); }
