/*
 * Maps the two distances to data fields; PathPoints is not among them.
 */
#include "src/bots/BotPathData.h"

#include "engine/data/FieldCodecs.h"

void BotPathData::fields(engine::Fields& f) { f("MinNextPointDistance", MinNextPointDistance)("MaxNextPointDisance", MaxNextPointDisance); }
