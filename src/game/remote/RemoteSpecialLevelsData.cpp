/*
 * Hands the three level lists to the engine through visit.
 */
#include "src/game/remote/RemoteSpecialLevelsData.h"

#include "engine/data/FieldCodecs.h"

void RemoteSpecialLevelsData::fields(engine::Fields& f) { visit(f); }
