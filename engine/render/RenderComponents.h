// Everything game code uses from the render layer, and the registration of its
// components for scene files.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/DynamicMeshRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/TubeRenderer.h"
#include "engine/render/UiDrawList.h"

namespace engine {

/// Registers MeshRenderer, TubeRenderer, Camera, Light, ParticleSystem and TrailRenderer
/// with the component registry (safe to call more than once).
void RegisterRenderComponents();

}  // namespace engine
