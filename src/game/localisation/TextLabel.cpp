/*
 * Exposes only the string as a field; the font comes through SetFont.
 */
#include "src/game/localisation/TextLabel.h"

#include "engine/data/FieldCodecs.h"

void TextLabel::fields(engine::Fields& f) { f("text", _text); }
