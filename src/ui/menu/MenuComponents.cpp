/*
 * Enters the component types of the level menu, the debug level lists and the roadmap in the
 * engine's shared component registry.
 */
#include "src/ui/menu/MenuComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "src/ui/menu/LevelLaunchButton.h"
#include "src/ui/menu/LevelsMenuUI.h"
#include "src/ui/menu/LevelsPanelController.h"
#include "src/ui/menu/LevelsRowController.h"
#include "src/ui/menu/LevelsUI.h"
#include "src/ui/menu/ListUI.h"
#include "src/ui/menu/RoadmapItemUI.h"
#include "src/ui/menu/RoadmapUI.h"

// A component type added to these screens needs its own Register call here, with its header
// included above.
void RegisterMenuComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<RoadmapItemUI>();
    r.Register<RoadmapUI>();
    r.Register<ListUI>();
    r.Register<LevelsUI>();
    r.Register<LevelsByTypeUI>();
    r.Register<MenuUI::LevelLaunchButton>();
    r.Register<MenuUI::LevelsRowController>();
    r.Register<MenuUI::LevelsPanelController>();
    r.Register<LevelsMenuUI>();
}
