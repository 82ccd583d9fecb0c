/*
 * Binds the two button references to their serialized field names.
 */
#include "src/ui/DefeatUI.h"

#include "engine/data/FieldCodecs.h"

void DefeatUI::fields(engine::Fields& f) { f("RestartButton", RestartButton)("NextButton", NextButton); }
