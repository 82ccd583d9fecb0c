/*
 * Registers the tutorial's component types with the engine's registry, so that they can be created
 * from data by type name.
 */
#include "src/ui/tutorial/TutorialComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "src/ui/tutorial/FingerCursor.h"
#include "src/ui/tutorial/SwipeHint.h"
#include "src/ui/tutorial/TutorialController.h"

void RegisterTutorialComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<TutorialController>();
    registry.Register<SwipeHint>();
    registry.Register<FingerCursor>();
}
