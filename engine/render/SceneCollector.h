// SceneCollector: turns the world's cameras, light and drawables into a FramePlan:
// which camera sees what (active, enabled, layer in the culling mask), with what
// matrices, in what order (opaque front to back, transparent back to front).
#pragma once

#include "engine/render/FramePlan.h"

namespace engine {

class World;
class Camera;

class SceneCollector {
public:
    /// The plan of one frame for a screen of the given size in pixels.
    static FramePlan Collect(World& world, int screenWidth, int screenHeight);
    /// One camera's matrices and clear settings, without its draw items.
    static CameraPass PassFor(Camera& camera);
};

}  // namespace engine
