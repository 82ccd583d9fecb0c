// StartOverlaps: what is wrong with where a freshly built level scene's sausages start:
// collectables that touch a sausage, solid boxes a sausage is sunk into. Such a coin is collected before the player does anything (the counter
// shows it before any play), so a level must never place one there.
//
// Collectables are the objects with a pick-up component (stars and coins); a sausage is
// every collider under a PlayerController. Shapes are taken in world space as the physics
// world builds them (spheres and capsules exactly, boxes and meshes by a bounding sphere).
#pragma once

#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace LevelTools {

struct StartOverlap {
    std::string collectable;  // object path in the scene ("Level/Star 2")
    std::string sausage;      // "Level/Sausage"
};

std::vector<StartOverlap> FindStartOverlaps(const engine::Scene& scene);

struct StartInside {
    std::string solid;    // "Level/Left Wall"
    std::string sausage;
};

/// Sausages that start sunk into a solid box (a wall, a platform): the physics pushes them
/// out on the first steps, so where they come to rest depends on how the level was reached.
/// Touching a surface is fine; sinking in by more than a twentieth of a unit is not.
std::vector<StartInside> FindSausagesInsideSolids(const engine::Scene& scene);

}  // namespace LevelTools
