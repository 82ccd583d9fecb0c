/*
 * Puts LocalPublisher, the one type registered here, into the shared component registry.
 */
#include "src/platform/PlatformComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "src/platform/publisher/LocalPublisher.h"

void RegisterPlatformComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<LocalPublisher>();
}
