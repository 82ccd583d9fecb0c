/*
 * Enters the debug panel's component types in the engine's shared registry with one call; a
 * further debug component type needs its own line here.
 */
#include "src/ui/debug/DebugComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "src/ui/debug/ButtonsDropdown.h"
#include "src/ui/debug/DebugUI.h"
#include "src/ui/debug/DebugUILabel.h"
#include "src/ui/debug/FPSDebugUI.h"
#include "src/ui/debug/StartLabel.h"

void RegisterDebugComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<DebugUI>();
    r.Register<DebugUILabel>();
    r.Register<FPSDebugUI>();
    r.Register<ButtonsDropdown>();
    r.Register<StartLabel>();
}
