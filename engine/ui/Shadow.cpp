/*
 * Lists the shadow's colour and offset under their stored names.
 */
#include "engine/ui/Shadow.h"

#include "engine/data/FieldCodecs.h"

void engine::ui::Shadow::fields(engine::Fields& f) { f("effectColor", _color)("effectDistance", _distance); }
