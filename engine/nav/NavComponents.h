// Registration of the navigation components with the scene-file component registry.
#pragma once

namespace engine {

/// Registers NavMeshSurface, NavMeshObstacle, NavBoxSource and NavTriangleSource.
void RegisterNavComponents();

}  // namespace engine
