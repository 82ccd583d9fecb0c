/*
 * Names the pointer id and three vectors; click state stays out.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/data/FieldCodecs.h"

void engine::ui::PointerEventData::fields(engine::Fields& f) { f("pointerId", pointerId)("position", position)("delta", delta)("pressPosition", pressPosition); }
