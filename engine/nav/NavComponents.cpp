// Registration of the navigation components.
#include "engine/nav/NavComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/nav/NavBoxSource.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavTriangleSource.h"

namespace engine {

// Registration is one explicit call per type on the shared registry, so a new navigation component
// needs its own line here.
void RegisterNavComponents() {
    ComponentRegistry& r = ComponentRegistry::Instance();
    r.Register<NavMeshSurface>();
    r.Register<NavMeshObstacle>();
    r.Register<NavBoxSource>();
    r.Register<NavTriangleSource>();
}

}  // namespace engine
