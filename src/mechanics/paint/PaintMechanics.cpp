/*
 * Adds the PaintMechanic component type to the engine's component registry.
 */
#include "src/mechanics/paint/PaintMechanics.h"

#include "engine/data/ComponentRegistry.h"
#include "src/mechanics/paint/PaintMechanic.h"

void RegisterPaintMechanics() { engine::ComponentRegistry::Instance().Register<PaintMechanic>(); }
