/*
 * Binds the name showMaskGraphic to the member that holds it.
 */
#include "engine/ui/Mask.h"

#include "engine/data/FieldCodecs.h"

void engine::ui::Mask::fields(engine::Fields& f) { f("showMaskGraphic", _showMaskGraphic); }
