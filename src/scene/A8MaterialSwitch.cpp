/*
 * Exposes the renderer reference and both material paths as data fields.
 */
#include "src/scene/A8MaterialSwitch.h"

#include "engine/data/FieldCodecs.h"

void A8MaterialSwitch::fields(engine::Fields& f) { f("_renderer", _renderer)("_support", _support)("_notSupport", _notSupport); }
