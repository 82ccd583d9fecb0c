/*
 * Adds the buttons, the sequence pair and the rotating and bubble movers to the shared component
 * registry; HookObject and StarObject are not among them.
 */
#include "src/mechanics/switches/SwitchMechanics.h"

#include "engine/data/ComponentRegistry.h"
#include "src/mechanics/movers/BubbleObject.h"
#include "src/mechanics/movers/RotateObject.h"
#include "src/mechanics/movers/RotationObject.h"
#include "src/mechanics/switches/ButtonListObject.h"
#include "src/mechanics/switches/ButtonObject.h"
#include "src/mechanics/switches/SequenceController.h"
#include "src/mechanics/switches/SequenceObject.h"

void RegisterSwitchMechanics() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<GameManagement::ButtonObject>();
    r.Register<GameManagement::ButtonListObject>();
    r.Register<GameManagement::SequenceObject>();
    r.Register<GameManagement::SequenceController>();
    r.Register<GameManagement::RotationObject>();
    // Global scope, unlike its neighbours here, and a separate type from RotationObject above.
    r.Register<RotateObject>();
    r.Register<GameManagement::BubbleObject>();
}
