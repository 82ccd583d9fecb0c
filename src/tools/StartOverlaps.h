// StartOverlaps: the collectables of a freshly built level scene that touch a sausage
// where it starts. Such a coin is collected before the player does anything (the counter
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

}  // namespace LevelTools
