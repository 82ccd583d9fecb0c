/*
 * Passes the engine's field reader to visit, the single member list.
 */
#include "src/game/remote/RemoteConfigData.h"

#include "engine/data/FieldCodecs.h"

void RemoteConfigData::fields(engine::Fields& f) { visit(f); }
