/*
 * Binds each side of RectOffset to a same-named field key.
 */
#include "engine/ui/UiTypes.h"

#include "engine/data/FieldCodecs.h"

void engine::ui::RectOffset::fields(engine::Fields& f) { f("left", left)("right", right)("top", top)("bottom", bottom); }
