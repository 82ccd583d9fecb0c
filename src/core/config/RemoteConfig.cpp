/*
 * Instantiates the header's visit template with engine::Fields as the visitor.
 */
#include "src/core/config/RemoteConfig.h"

#include "engine/data/FieldCodecs.h"

void Tavro::Remote::RemoteConfig::fields(engine::Fields& f) { visit(f); }
