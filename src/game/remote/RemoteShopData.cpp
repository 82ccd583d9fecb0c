/*
 * Both records pass the engine's field reader to their visit lists.
 */
#include "src/game/remote/RemoteShopData.h"

#include "engine/data/FieldCodecs.h"

void RemoteContentData::fields(engine::Fields& f) { visit(f); }

void RemoteShopData::fields(engine::Fields& f) { visit(f); }
