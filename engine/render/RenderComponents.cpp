// Registration of the render layer's components.
#include "engine/render/RenderComponents.h"

#include "engine/anim/AnimatedProperties.h"
#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/Drawable.h"
#include "engine/render/paint/PaintSurface.h"

namespace engine {

namespace {
// "_Color.r" (or "_TopColor.g", ...) of a clip: one channel of that named colour of the
// object's renderer, as a per-renderer override (the shared material stays as it is).
std::optional<PropertyAccess> BindRendererColor(GameObject& g, const std::string& property) {
    auto* drawable = g.GetComponent<Drawable>();
    const std::size_t dot = property.rfind('.');
    if (!drawable || dot == std::string::npos || dot + 2 != property.size()) return std::nullopt;
    const std::string name = property.substr(0, dot);
    const char c = property.back();
    float Color::*channel = c == 'r' ? &Color::r : c == 'g' ? &Color::g : c == 'b' ? &Color::b
                          : c == 'a' ? &Color::a : nullptr;
    if (!channel) return std::nullopt;
    Ref<Drawable> ref(drawable);
    return PropertyAccess{[ref, name, channel] { return ref ? ref->GetColor(name).*channel : 0.0f; },
                          [ref, name, channel](float v) {
                              if (!ref) return;
                              Color col = ref->GetColor(name);
                              col.*channel = v;
                              ref->SetColor(name, col);
                          }};
}
}  // namespace

void RegisterRenderComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<MeshRenderer>();
    r.Register<DynamicMeshRenderer>();
    r.Register<TubeRenderer>();
    r.Register<Camera>();
    r.Register<PaintSurface>();
    r.Register<Light>();
    r.Register<ParticleSystem>();
    r.Register<TrailRenderer>();
    for (const char* prefix : {"_Color.", "_TopColor.", "_DiffuseColor."})
        AnimatedProperties::Register(prefix, BindRendererColor);
}

}  // namespace engine
