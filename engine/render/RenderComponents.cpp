// Registration of the render layer's components.
#include "engine/render/RenderComponents.h"

#include "engine/data/ComponentRegistry.h"

namespace engine {

void RegisterRenderComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<MeshRenderer>();
    r.Register<DynamicMeshRenderer>();
    r.Register<TubeRenderer>();
    r.Register<Camera>();
    r.Register<Light>();
    r.Register<ParticleSystem>();
    r.Register<TrailRenderer>();
}

}  // namespace engine
