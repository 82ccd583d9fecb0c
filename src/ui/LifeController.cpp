/*
 * Registers both heart objects by name with the field system.
 */
#include "src/ui/LifeController.h"

#include "engine/data/FieldCodecs.h"

void LifeController::fields(engine::Fields& f) { f("ActiveLife", ActiveLife)("InactiveLife", InactiveLife); }
