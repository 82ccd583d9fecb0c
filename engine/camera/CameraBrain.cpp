/*
 * Exposes the two blend settings as named fields, not the running blend.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/data/FieldCodecs.h"

void engine::CameraBrain::fields(engine::Fields& f) { f("defaultBlend", defaultBlend)("ignoreTimeScale", ignoreTimeScale); }
